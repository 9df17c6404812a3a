#pragma once
// The game record keeps its texts in UTF-8; the screens show them as QString.
#include <QString>
#include <string_view>

namespace vorsti {

// A text of the record for a widget. One overload takes std::string,
// std::string_view and string literals alike; the length is passed on, so a
// view into a longer text stops where the view does.
inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace vorsti
