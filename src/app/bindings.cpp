// The one place where events meet their handlers: each event of the window has at most one.

#include "app/bindings.h"

#include "app/frmPeblet.h"
#include "app/start_and_end.h"

namespace app {

namespace {
using Handler = void (*)(frmPeblet&);

void on(form::Event& event, frmPeblet& s, Handler handler) {
  event = [&s, handler] { handler(s); };
}
}  // namespace

void bindEvents(frmPeblet& s) {
  // The window.
  on(s.onLoad, s, seedRandomNumbers);
  on(s.mnuQuitItem.onClick, s, quit);
}

}  // namespace app
