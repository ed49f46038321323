// Lines for the terminal the program was started from: help, version and errors.
#pragma once

class QString;

namespace quillomat {

// Writes text to stdout as it stands (it ends with its own newline).
void writeOutput(const QString& text);
// Writes one line to stderr, adding the newline.
void writeError(const QString& line);

} // namespace quillomat
