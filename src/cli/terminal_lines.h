// The answers' result lines as a terminal shows them: the window's, in
// UTF-8 and without the line feeds that centre them in the result field.
#pragma once

#include <cstddef>
#include <string>

#include "texts/result_line.h"

// A language file's texts may break lines ("\n" in the file, or a raw
// vertical tab or form feed). A reader of plain lines takes each line for
// one answer, so there every break becomes a blank; JSON and CSV keep them.
enum class LineBreaks { Keep, AsBlanks };

class TerminalLines {
public:
  // Reads the current text table: load the language first.
  TerminalLines(CalcMode mode, LineBreaks breaks);

  void Append(double answer, std::string& out) const;
  std::string Line(double answer) const;

private:
  CalcMode mode_;
  LineBreaks breaks_;
  ResultLineParts parts_;   // the lead text without its leading line feeds
  std::size_t partsBytes_;  // of both parts as the window has them
  bool partsAreUtf8_;
};
