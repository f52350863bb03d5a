#pragma once

#include <QString>
#include <string>

// Writes bytes to path whole or not at all: through a temporary file beside it, renamed over
// path once everything is written, so that a failure leaves an earlier file as it was. Throws
// failure (numbers::Error) for the user when the file cannot be written.
void writeWhole(const QString& path, const std::string& bytes, const QString& failure);
