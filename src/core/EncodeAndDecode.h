// The date scrambler, which keeps a record's creation time from being read, or edited, at a glance.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/DateTime.h"

namespace yunjie::EncodeAndDecode {

/// The key from the settings.
const std::string& scramblerKey();

std::string EncryptDateTime(DateTime dt, std::string_view key);

/// Throws `std::invalid_argument` for a text that this key did not make.
DateTime DecryptDateTime(std::string_view encrypted, std::string_view key);

}  // namespace yunjie::EncodeAndDecode
