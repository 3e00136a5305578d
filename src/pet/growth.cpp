#include "pet/growth.h"

#include "app/frmPeblet.h"
#include "form/text_numbers.h"

namespace pet {

namespace {
constexpr int kMinutesToAYear = 30;
constexpr int kGrowth = 231;
}  // namespace

void growOlder(app::frmPeblet& s) {
  form::addOne(s.lblGrow.caption);
  if (form::leadingNumber(s.lblGrow.caption) != kMinutesToAYear) return;
  form::addOne(s.lblAgeNo.caption);
  // Every other side takes the right-facing pet's new width, so it ends 231 narrower than tall.
  s.imgstage2.width += kGrowth;
  const int side = s.imgstage2.width + kGrowth;
  s.imgstage2.height = side;
  s.imgStage2B.height = side;
  s.imgStage2B.width = side;
  s.imgStage2C.width = side;
  s.imgStage2C.height = side;
  s.lblGrow.caption = "0";
}

}  // namespace pet
