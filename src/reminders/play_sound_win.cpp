// Looping a sound file or a built-in sound, and purging all sound, with PlaySoundW.
#include "reminders/play_sound_win.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "reminders/wave_format.h"

namespace tockle {
namespace {

std::string ReadHead(const std::u16string& path) {
  FILE* file = _wfopen(reinterpret_cast<const wchar_t*>(path.c_str()), L"rb");
  if (!file) return {};
  std::string head(kWaveHeadBytes, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), file));
  std::fclose(file);
  return head;
}

// PlaySoundW reports success for an asynchronous play before it has read the file,
// so what it would refuse is found out here: a file that is no wave at all, and a
// wave whose format the sound device turns down. Without a device to ask, the
// file is given its chance, as nothing could be heard anyway.
bool IsPlayableWave(const std::u16string& path) {
  std::optional<WaveFormat> format = ReadWaveFormat(ReadHead(path));
  if (!format) return false;
  format->chunk.resize(std::max(format->chunk.size(), sizeof(WAVEFORMATEX)), '\0');
  const auto* declared = reinterpret_cast<const WAVEFORMATEX*>(format->chunk.data());
  const MMRESULT query = waveOutOpen(nullptr, WAVE_MAPPER, declared, 0, 0, WAVE_FORMAT_QUERY);
  return query != WAVERR_BADFORMAT;
}

// SND_NODEFAULT: a file that cannot be played makes way for the built-in sound
// instead of the system's default beep.
bool PlayFile(const std::u16string& path, DWORD loop) {
  if (!IsPlayableWave(path)) return false;
  return PlaySoundW(reinterpret_cast<const wchar_t*>(path.c_str()), nullptr,
                    SND_FILENAME | loop | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

void PlayResource(std::u16string_view name, DWORD loop) {
  if (name.empty()) return;
  const std::u16string resource(name);
  PlaySoundW(reinterpret_cast<const wchar_t*>(resource.c_str()), GetModuleHandleW(nullptr),
             SND_RESOURCE | loop | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace

bool PlaySoundChannel::PlayLooping(const std::u16string& path) { return PlayFile(path, SND_LOOP); }

void PlaySoundChannel::PlayBuiltInLooping(std::u16string_view name) { PlayResource(name, SND_LOOP); }

bool PlaySoundChannel::PlayOnce(const std::u16string& path) { return PlayFile(path, 0); }

void PlaySoundChannel::PlayBuiltInOnce(std::u16string_view name) { PlayResource(name, 0); }

void PlaySoundChannel::StopAll() { PlaySoundW(nullptr, nullptr, SND_PURGE); }

}  // namespace tockle
