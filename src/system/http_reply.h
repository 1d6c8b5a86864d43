// The one request the clock check sends, and the collecting of a reply's header block
// from however many pieces the connection delivers it in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tockle {

// Enough for any real header block; a server sending more is not waited for.
constexpr size_t kMaxReplyHeaderBytes = 16 * 1024;

// HTTP/1.0 GET of the home page, asking the server to close after its reply.
std::string DateRequestText(std::string_view host);

class ReplyHeaders {
 public:
  // Keeps the bytes up to the limit; the rest of a reply is of no interest.
  void Append(std::string_view bytes);
  // The blank line after the headers has arrived, or the limit is reached.
  bool Complete() const { return complete_; }
  const std::string& Received() const { return received_; }

 private:
  std::string received_;
  bool complete_ = false;
};

}  // namespace tockle
