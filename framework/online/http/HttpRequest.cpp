/*
 * Calls a request's callbacks, skipping empty ones; www must be set before a non-empty one runs.
 */
#include "framework/online/http/HttpRequest.h"

namespace kitbase::http {

void HttpRequest::CallOnDone(const std::optional<std::string>& error) const {
    if (onDone) onDone(error, *www);
}

void HttpRequest::CallOnProgress() const {
    if (onProgress) onProgress(www->Progress());
}

}  // namespace kitbase::http
