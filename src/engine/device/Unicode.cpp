#include "engine/device/Unicode.h"

#include <QChar>

namespace engine {

bool Unicode::IsUpper(char32_t c) { return QChar::isUpper(c); }

char32_t Unicode::ToLower(char32_t c) { return QChar::toLower(c); }

int Unicode::DecimalDigitValue(char32_t c) {
  if (QChar::category(c) != QChar::Number_DecimalDigit) return -1;
  return QChar::digitValue(c);
}

bool Unicode::IsWhiteSpace(char32_t c) { return QChar::isSpace(c); }

}  // namespace engine
