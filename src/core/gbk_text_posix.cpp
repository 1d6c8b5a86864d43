// Linux half of the GBK conversions, through iconv's "CP936" (GBK with the euro
// sign at 0x80, as Windows' code page 936). Opening a converter costs far more
// than most conversions, so each thread keeps one per direction.
#include <errno.h>
#include <iconv.h>

#include <cstring>

#include "core/gbk_text.h"

namespace tockle {
namespace {

constexpr char kGbkCharset[] = "CP936";
constexpr char kUtf16Charset[] = "UTF-16LE";

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Back to the initial shift state, as a fresh converter starts.
  void Reset() {
    if (Ok()) iconv(handle_, nullptr, nullptr, nullptr, nullptr);
  }

  // Converts as much as it can; returns false with errno set where it stopped.
  bool Run(const char*& in, std::size_t& inLeft, std::string& out) {
    char buffer[4096];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t result = iconv(handle_, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
      out.append(buffer, outPtr - buffer);
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t handle_;
};

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::u16string FromUtf16Bytes(const std::string& bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return text;
}

Converter& GbkToUtf16Converter() {
  thread_local Converter converter(kUtf16Charset, kGbkCharset);
  converter.Reset();
  return converter;
}

Converter& Utf16ToGbkConverter() {
  thread_local Converter converter(kGbkCharset, kUtf16Charset);
  converter.Reset();
  return converter;
}

}  // namespace

std::u16string GbkToUtf16(std::string_view gbk) {
  Converter& converter = GbkToUtf16Converter();
  if (!converter.Ok()) return {};
  std::string bytes;
  const char* in = gbk.data();
  std::size_t inLeft = gbk.size();
  while (!converter.Run(in, inLeft, bytes)) {
    const char16_t replacement = u'\uFFFD';
    bytes.append(reinterpret_cast<const char*>(&replacement), sizeof replacement);
    ++in;
    --inLeft;
  }
  return FromUtf16Bytes(bytes);
}

std::string Utf16ToGbk(std::u16string_view text) {
  Converter& converter = Utf16ToGbkConverter();
  if (!converter.Ok()) return {};
  std::string out;
  const char* in = reinterpret_cast<const char*>(text.data());
  std::size_t inLeft = text.size() * sizeof(char16_t);
  while (!converter.Run(in, inLeft, out)) {
    // Skip the whole character that has no GBK form: a surrogate pair is one.
    const std::size_t unit = text.size() - inLeft / sizeof(char16_t);
    const bool pair = IsHighSurrogate(text[unit]) && unit + 1 < text.size() && IsLowSurrogate(text[unit + 1]);
    const std::size_t skip = (pair ? 2 : 1) * sizeof(char16_t);
    out.push_back('?');
    in += skip;
    inLeft -= skip;
  }
  return out;
}

}  // namespace tockle
