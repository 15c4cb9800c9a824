#pragma once

#include <string_view>

namespace engine {

/// Hands an http or https address to the desktop's browser, as one argument and without a shell. Answers whether it
/// was handed on; other schemes, and addresses with spaces or control characters, are refused. Headless, it only
/// logs.
bool OpenWebAddress(std::string_view address);

}  // namespace engine
