// Looping a sound file and purging all sound with PlaySoundW.
#include "reminders/play_sound_win.h"

#include <windows.h>

#include <mmsystem.h>

namespace tockle {

// Without SND_NODEFAULT, a missing file leaves the platform to play its default sound.
void PlaySoundChannel::PlayLooping(const std::u16string& path) {
  PlaySoundW(reinterpret_cast<const wchar_t*>(path.c_str()), nullptr, SND_FILENAME | SND_LOOP | SND_ASYNC);
}

void PlaySoundChannel::StopAll() { PlaySoundW(nullptr, nullptr, SND_PURGE); }

}  // namespace tockle
