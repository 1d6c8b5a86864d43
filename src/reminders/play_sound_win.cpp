// Looping a sound file or a built-in sound, and purging all sound, with PlaySoundW.
#include "reminders/play_sound_win.h"

#include <windows.h>

#include <mmsystem.h>

#include <cstdio>
#include <cstring>

namespace tockle {
namespace {

constexpr std::size_t kWaveHeaderBytes = 12;

// PlaySoundW reports success for an asynchronous play before it has read the file,
// so a file that is no wave at all is recognised here, by its RIFF header.
bool IsWaveFile(const std::u16string& path) {
  FILE* file = _wfopen(reinterpret_cast<const wchar_t*>(path.c_str()), L"rb");
  if (!file) return false;
  char header[kWaveHeaderBytes] = {};
  const bool whole = std::fread(header, 1, sizeof header, file) == sizeof header;
  std::fclose(file);
  return whole && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

}  // namespace

// SND_NODEFAULT: a file that cannot be played makes way for the built-in sound
// instead of the system's default beep.
bool PlaySoundChannel::PlayLooping(const std::u16string& path) {
  if (!IsWaveFile(path)) return false;
  return PlaySoundW(reinterpret_cast<const wchar_t*>(path.c_str()), nullptr,
                    SND_FILENAME | SND_LOOP | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

void PlaySoundChannel::PlayBuiltInLooping(std::u16string_view name) {
  if (name.empty()) return;
  const std::u16string resource(name);
  PlaySoundW(reinterpret_cast<const wchar_t*>(resource.c_str()), GetModuleHandleW(nullptr),
             SND_RESOURCE | SND_LOOP | SND_ASYNC | SND_NODEFAULT);
}

void PlaySoundChannel::StopAll() { PlaySoundW(nullptr, nullptr, SND_PURGE); }

}  // namespace tockle
