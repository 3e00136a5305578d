#pragma once
// The platform services the handlers use: the wave-sound player, the beep, the clock and
// calendar texts and the random numbers. Each has a real and a fake implementation.

#include <cstdint>
#include <string>
#include <string_view>

namespace form {

// The player's one flag: play asynchronously, returning at once.
inline constexpr unsigned kPlayAsync = 1;

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays the sound of a fixed name such as "c:\eat"; a new sound cuts short the one playing,
  // and a name that finds no sound plays the default sound.
  virtual void play(std::string_view name, unsigned flags) = 0;
};

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void beep() = 0;
};

class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual std::string timeOfDay() = 0;  // hours, minutes and seconds
  virtual std::string shortDate() = 0;
};

class Randomizer {
 public:
  virtual ~Randomizer() = default;
  virtual void seedFromClock() = 0;
  virtual double next() = 0;  // from 0 up to but not including 1
};

struct Services {
  SoundPlayer& sound;
  Beeper& beeper;
  Calendar& calendar;
  Randomizer& random;
};

}  // namespace form
