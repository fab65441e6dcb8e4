/*
 * Passes character and text questions to Qt's Unicode tables, turning UTF-8 into QString and back
 * for whole texts.
 */
#include "engine/device/Unicode.h"

#include <QChar>
#include <QString>

namespace engine {

bool Unicode::IsUpper(char32_t c) { return QChar::isUpper(c); }

char32_t Unicode::ToLower(char32_t c) { return QChar::toLower(c); }

int Unicode::DecimalDigitValue(char32_t c) {
  // digitValue also knows digits outside Nd: a superscript two would give 2, and this check makes
  // it -1.
  if (QChar::category(c) != QChar::Number_DecimalDigit) return -1;
  return QChar::digitValue(c);
}

bool Unicode::IsWhiteSpace(char32_t c) { return QChar::isSpace(c); }

std::string Unicode::ToUpper(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUpper().toStdString();
}

std::string Unicode::ToLower(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toLower().toStdString();
}

}  // namespace engine
