#pragma once
// The tables of a word-processor document: rows of cells, each row described by the modifiers stored
// with the mark that ends it (cell boundaries and the per-cell records: merges, vertical alignment and
// borders; row height and alignment; table borders; cell shading).

#include "checkers/office/doc_file.h"

#include <cstdint>
#include <vector>

namespace office {

// The outermost tables among the paragraphs of [start, end), in order.
std::vector<DocTable> ReadTables(const DocFile& doc, std::uint32_t start, std::uint32_t end);

} // namespace office
