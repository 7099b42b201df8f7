// libFuzzer target for the word-processor document reader and the document model over it: any bytes as
// the two streams of an answer document (a four-byte little-endian length of the first stream, the first
// stream, then the second). Loading and reading every paragraph, section and font stays within bounds.

#include "checkers/office/doc_file.h"
#include "checkers/office/word_model.h"

#include <algorithm>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // Little-endian: bytes 05 01 00 00 give 5 + 256 = 261. The top byte is widened before its
    // shift, since a value of 128 or more would reach the sign bit of an int.
    std::size_t split = data[0] | (data[1] << 8) | (data[2] << 16) | (std::size_t(data[3]) << 24);
    // A length beyond the input is cut to what is left: with 10 bytes and a stated length of 100,
    // the first stream gets 6 bytes and the second is empty.
    split = std::min(split, size - 4);
    // Each stream gets a heap block of its own, so a read past the end of the first does not
    // simply land in the second.
    std::vector<std::uint8_t> word(data + 4, data + 4 + split);
    std::vector<std::uint8_t> table(data + 4 + split, data + size);
    auto file = office::DocFile::FromStreams(std::move(word), std::move(table));
    // Refusing the bytes is a valid result, not a failure.
    if (!file)
        return 0;
    office::word::Document document(std::move(file));
    office::word::Paragraphs paragraphs = document.Paragraphs();
    // Items count from 1. The cap of 200 bounds the time one input can take; the values read are
    // dropped, as only the reading itself is under test.
    for (long k = 1; k <= std::min(paragraphs.Count(), 200L); ++k) {
        office::word::Range range = paragraphs.Item(k).Range();
        range.Text();
        range.Font().Name();
        range.ParagraphFormat().CharacterUnitFirstLineIndent();
    }
    document.Content().Font();
    document.Content().ParagraphFormat();
    for (long t = 1; t <= document.Tables().Count(); ++t) {
        office::word::Table table = document.Tables().Item(t);
        table.Borders().Item(-6).LineWidth();
        table.Rows().Alignment();
        for (long c = 1; c <= table.Columns().Count(); ++c)
            table.Columns().Item(c).Cells().Count();
        office::word::Cells cells = table.Range().Cells();
        for (long k = 1; k <= std::min(cells.Count(), 200L); ++k) {
            office::word::Range range = cells.Item(k).Range();
            range.Cells().Shading().BackgroundPatternColor();
            cells.Item(k).Borders().Item(-3).Color();
            office::word::Fields fields = range.Fields();
            // An empty collection has no item 1, hence the check.
            if (fields.Count() > 0)
                fields.Item(1).Code().Text();
        }
    }
    for (long k = 1; k <= document.Sections().Count(); ++k) {
        office::word::Section section = document.Sections().Item(k);
        section.PageSetup().PaperSize();
        section.Headers().Item(1).Range().Text();
        section.Footers().Item(1).PageNumbers().Count();
    }
    for (long k = 1; k <= std::min(document.Shapes().Count(), 50L); ++k) {
        office::word::Shape shape = document.Shapes().Item(k);
        shape.WrapFormat().DistanceTop();
        shape.Line().Weight();
        // An AutomationError from reading a shape's text is an accepted outcome, and the loop goes
        // on with the next shape. The other reads stand outside any try, so an exception from them
        // ends the run as a finding.
        try {
            shape.TextFrame().TextRange().Font().Name();
        } catch (const office::word::AutomationError&) {
        }
    }
    return 0;
}
