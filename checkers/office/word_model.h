#pragma once
// A read-only model of a word-processor document over the decoded file, named as the word processor's
// automation members (Documents.Open, Paragraphs.Item(k).Range.Font.Size, Sections.Item(1).PageSetup,
// ...), so that a checker reads like the list of what it tests. Values come as that object model reports
// them (longs, single-precision points, UTF-8 texts); what they mean is decided in word_semantics. An
// index outside a collection throws AutomationError, as the word processor raises an error.
//
//   auto doc = word::Documents::Open(path, &error);
//   float size = doc->Paragraphs().Item(1).Range().Font().Size();

#include "checkers/office/doc_file.h"
#include "platform/base/cstring.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace office::word {

class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

class Document;

class Font {
public:
    CString Name() const { return m_name; } // "" when the parts differ
    float Size() const { return m_size; }
    long Bold() const { return m_bold; } // -1 set, 0 not, 9999999 mixed
    long Italic() const { return m_italic; }
    long Color() const { return m_color; }

private:
    friend class Range;
    CString m_name;
    float m_size { 0 };
    long m_bold { 0 };
    long m_italic { 0 };
    long m_color { 0 };
};

class ParagraphFormat {
public:
    long Alignment() const { return m_alignment; }
    float LeftIndent() const { return m_leftIndent; }
    float FirstLineIndent() const { return m_firstLineIndent; }
    float LineSpacing() const { return m_lineSpacing; }
    float CharacterUnitFirstLineIndent() const { return m_charFirstLine; }
    float LineUnitBefore() const { return m_lineBefore; }
    float LineUnitAfter() const { return m_lineAfter; }

private:
    friend class Range;
    long m_alignment { 0 };
    float m_leftIndent { 0 };
    float m_firstLineIndent { 0 };
    float m_lineSpacing { 0 };
    float m_charFirstLine { 0 };
    float m_lineBefore { 0 };
    float m_lineAfter { 0 };
};

class TextColumns {
public:
    explicit TextColumns(long count)
        : m_count(count)
    {
    }
    long Count() const { return m_count; }

private:
    long m_count;
};

class PageSetup {
public:
    explicit PageSetup(const DocSectionProps& props)
        : m_props(props)
    {
    }
    float TopMargin() const;
    float BottomMargin() const;
    float LeftMargin() const;
    float RightMargin() const;
    long PaperSize() const;
    word::TextColumns TextColumns() const { return word::TextColumns(m_props.columns); }

private:
    DocSectionProps m_props;
};

class Paragraphs;

// Characters [start, end) of the document's text.
class Range {
public:
    Range(const DocFile& file, std::uint32_t start, std::uint32_t end)
        : m_file(&file)
        , m_start(start)
        , m_end(end)
    {
    }
    CString Text() const;
    long Start() const { return long(m_start); }
    long End() const { return long(m_end); }
    void SetEnd(long end);
    word::Font Font() const;
    word::ParagraphFormat ParagraphFormat() const;
    word::Paragraphs Paragraphs() const;
    // The page setup of the section holding the start of the range.
    word::PageSetup PageSetup() const;

private:
    const DocFile* m_file;
    std::uint32_t m_start;
    std::uint32_t m_end;
};

class Paragraph {
public:
    explicit Paragraph(const word::Range& range)
        : m_range(range)
    {
    }
    word::Range Range() const { return m_range; }

private:
    word::Range m_range;
};

// The paragraphs that a range touches, numbered from 1.
class Paragraphs {
public:
    Paragraphs(const DocFile& file, std::size_t first, std::size_t count)
        : m_file(&file)
        , m_first(first)
        , m_count(count)
    {
    }
    long Count() const { return long(m_count); }
    Paragraph Item(long index) const;
    // The alignment of all of them (9999999 when they differ).
    long Alignment() const;

private:
    const DocFile* m_file;
    std::size_t m_first;
    std::size_t m_count;
};

class Section {
public:
    explicit Section(const DocSection& section)
        : m_section(section)
    {
    }
    word::PageSetup PageSetup() const { return word::PageSetup(m_section.props); }

private:
    DocSection m_section;
};

class Sections {
public:
    explicit Sections(const DocFile& file)
        : m_file(&file)
    {
    }
    long Count() const { return long(m_file->sections.size()); }
    Section Item(long index) const;

private:
    const DocFile* m_file;
};

class Document {
public:
    explicit Document(std::unique_ptr<DocFile> file)
        : m_file(std::move(file))
    {
    }
    word::Paragraphs Paragraphs() const;
    word::Sections Sections() const { return word::Sections(*m_file); }
    // The main text, as one range.
    word::Range Content() const;
    const DocFile& File() const { return *m_file; }

private:
    std::unique_ptr<DocFile> m_file;
};

struct Documents {
    // The document at path read-only; nullptr with *error set when it cannot be read.
    static std::unique_ptr<Document> Open(const std::string& path, std::string* error = nullptr);
};

} // namespace office::word
