// The request text and the header block collector of the clock check.
#include "system/http_reply.h"

namespace tockle {

namespace {

constexpr std::string_view kHeaderBlockEnd = "\r\n\r\n";

}  // namespace

std::string DateRequestText(std::string_view host) {
  std::string request = "GET / HTTP/1.0\r\nHost: ";
  request += host;
  request += "\r\nConnection: close\r\nUser-Agent: GetHTTP 0.0\r\n\r\n";
  return request;
}

void ReplyHeaders::Append(std::string_view bytes) {
  if (complete_) return;
  // The blank line may straddle two pieces; searching only the new end keeps a reply
  // that trickles in byte by byte linear.
  const size_t searchFrom =
      received_.size() < kHeaderBlockEnd.size() ? 0 : received_.size() - kHeaderBlockEnd.size();
  received_.append(bytes.substr(0, kMaxReplyHeaderBytes - received_.size()));
  complete_ = received_.size() >= kMaxReplyHeaderBytes ||
              received_.find(kHeaderBlockEnd, searchFrom) != std::string::npos;
}

}  // namespace tockle
