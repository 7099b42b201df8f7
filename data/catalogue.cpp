#include "data/catalogue.h"

#include "data/data_file_cipher.h"
#include "data/data_messages.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/tagged_line.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

CKM* FirstSubject(int id)
{
    for (CKM* km : g_kmList) {
        if (km->m_nId == id)
            return km;
    }
    return nullptr;
}

class CatalogueLoader {
public:
    // Loads a line; false when it holds something but is no record: of no known type, or without a tag its
    // type requires. A question switched off ("<disabled:0>") is a record the course left out.
    bool Line(std::string_view line);

private:
    void Subject(const TaggedLine& line);
    bool Chapter(const TaggedLine& line);
    bool Point(const TaggedLine& line);
    bool Question(const TaggedLine& line, bool textQuestion);
    bool Video(const TaggedLine& line);
    bool RealExamPaper(const TaggedLine& line);
    bool PaperItem(const TaggedLine& line, int kind);

    // Whether every tag the question's line requires is there; disabled is its "<disabled:" value.
    static bool ReadOperationQuestion(const TaggedLine& line, CTM& tm, int& disabled);
    static bool ReadTextQuestion(const TaggedLine& line, CTM& tm, int& disabled);
    static void LinkQuestion(CTM* tm);
    const CString& ExamRootText();
    // The last question record of the id, as a search from the end of the list finds it.
    CTM* LastQuestionOf(int id);

    int m_questionLines { 0 };
    // The display numbers given so far, by chapter and by kind (operation or text question): a chapter's
    // questions are numbered on from where its last one stopped, wherever in the catalogue they stand.
    std::map<std::pair<int, bool>, int> m_numbered;
    std::optional<CString> m_examRoot;
    // Every question record by id, the last of an id winning; kept up with g_tmList as it grows.
    std::unordered_map<int, CTM*> m_questionById;
    size_t m_questionsIndexed { 0 };
    // The papers of a subject by id, kept up with its list of papers, which a load only appends to.
    struct PaperIndex {
        size_t indexed { 0 };
        std::unordered_map<int, std::vector<CTest*>> byId;
    };
    const std::vector<CTest*>& PapersOf(CKM& km, int id);
    std::unordered_map<CKM*, PaperIndex> m_papers;
};

// The task text with each "$home" made the answer root, and the path written after it ("$home\\1005\\a")
// written the way the learner's desktop writes paths ("/home/u/Exam/1005/a"): its backslashes up to the
// first blank, angle bracket, quote or full-width punctuation become slashes.
CString ExpandAnswerRoot(std::string_view text, std::string_view root)
{
    constexpr std::string_view kHome = "$home";
    constexpr std::string_view kPathEnds[] = { " ", "\t", "\r", "\n", "<", ">", "\"", "，", "。", "；", "、", "：" };
    std::string out;
    size_t at = 0;
    for (size_t home = text.find(kHome); home != std::string_view::npos; home = text.find(kHome, at)) {
        out.append(text.substr(at, home - at));
        out.append(root);
        at = home + kHome.size();
        size_t end = text.size();
        for (std::string_view stop : kPathEnds)
            end = std::min(end, text.find(stop, at));
        for (; at < end; ++at)
            out += text[at] == '\\' ? '/' : text[at];
    }
    out.append(text.substr(at));
    return CString(out);
}

// "chapter-n" (operation questions) or "chapter.n" (text questions), as "%d-%d" writes it, without the
// cost of a formatted print for each question line.
CString DisplayNumber(int chapter, char separator, int number)
{
    char text[32];
    char* end = std::to_chars(text, text + 12, chapter).ptr;
    *end++ = separator;
    end = std::to_chars(end, end + 12, number).ptr;
    return CString(std::string_view(text, size_t(end - text)));
}

// The kind of a line: its type's value in lower case, as short as every kind is, or empty.
std::string_view LineKind(std::string_view type, char (&buffer)[8])
{
    if (type.size() > sizeof buffer)
        return {};
    for (size_t i = 0; i < type.size(); ++i)
        buffer[i] = type[i] >= 'A' && type[i] <= 'Z' ? char(type[i] - 'A' + 'a') : type[i];
    return std::string_view(buffer, type.size());
}

bool CatalogueLoader::Line(std::string_view text)
{
    TaggedLine line(text);
    std::optional<std::string_view> type = line.Value("<type:");
    if (!type)
        return text.find_first_not_of(" \t") == std::string_view::npos;
    char buffer[8];
    std::string_view kind = LineKind(*type, buffer);
    if (kind == "km") {
        Subject(line);
        return true;
    }
    if (kind == "zj")
        return Chapter(line);
    if (kind == "zsd")
        return Point(line);
    if (kind == "tm")
        return Question(line, false);
    if (kind == "wzt")
        return Question(line, true);
    if (kind == "video")
        return Video(line);
    if (kind == "testzt")
        return RealExamPaper(line);
    if (kind == "test")
        return PaperItem(line, CTest::kSimulated);
    if (kind == "test_v")
        return PaperItem(line, CTest::kRefined);
    return false;
}

void CatalogueLoader::Subject(const TaggedLine& line)
{
    auto km = std::make_unique<CKM>();
    // The id is looked for from the type tag on, so that "<kmid:" before it is not taken for it.
    km->m_nId = line.Number("<id:", line.Find("<type:")).value_or(0);
    km->m_strName = line.Text("<name:").value_or(CString()).Trim();
    km->m_nVersion = line.Number("<version:").value_or(0);
    CKM* subject = km.release();
    g_kmList.push_back(subject);
    if (!g_pCurKM)
        g_pCurKM = subject;
    // Each subject line reads the packs again, into the current (the first) subject's store, when that
    // store is first asked for an image.
    g_pCurKM->LoadSharePacksWhenNeeded();
}

bool CatalogueLoader::Chapter(const TaggedLine& line)
{
    auto chapter = std::make_unique<CZhangjie>();
    RequiredTags tags(line);
    if (!tags.Read("<kmid:", chapter->m_nKmId) || !tags.Read("<zjid:", chapter->m_nId))
        return false;
    chapter->m_strName = line.Text("<name:").value_or(CString()).Trim();
    if (CKM* km = FirstSubject(chapter->m_nKmId)) {
        chapter->m_pKM = km;
        km->m_chapters.push_back(std::move(chapter));
    }
    return true;
}

bool CatalogueLoader::Point(const TaggedLine& line)
{
    auto point = std::make_unique<CZSD>();
    RequiredTags tags(line);
    if (!tags.Read("<kmid:", point->m_nKmId) || !tags.Read("<zjid:", point->m_nZjId) || !tags.Read("<id:", point->m_nId)
        || !tags.Read("<require:", point->m_nRequire))
        return false;
    point->m_strDesc = line.Text("<desc:").value_or(CString()).Trim();
    for (CKM* km : g_kmList) {
        if (km->m_nId != point->m_nKmId)
            continue;
        for (auto& chapter : km->m_chapters) {
            if (chapter->m_nId == point->m_nZjId) {
                point->m_pZhangjie = chapter.get();
                chapter->m_points.push_back(std::move(point));
                return true;
            }
        }
    }
    return true;
}

bool CatalogueLoader::ReadOperationQuestion(const TaggedLine& line, CTM& tm, int& disabled)
{
    RequiredTags tags(line);
    if (!tags.Read("<tmid:", tm.m_nId))
        return false;
    // A kind tag at the very start of the line counts as missing.
    size_t leix = line.Find("<leix:");
    tm.m_nLeix = leix != std::string_view::npos && leix > 0 ? DecimalAt(line.view(), leix + 6) : 0;
    return tags.Read("<kmid:", tm.m_nKmId) && tags.Read("<zjid:", tm.m_nZjId) && tags.Read("<zsdid:", tm.m_nZsdId)
        && tags.Read("<diff:", tm.m_nDiff) && tags.Read("<disabled:", disabled) && tags.Read("<jifen:", tm.m_nJifen)
        && tags.Read("<zsddesc:", tm.m_strZsdDesc) && tags.ReadToLastBracket("<tmdesc:", tm.m_strTmDesc);
}

bool CatalogueLoader::ReadTextQuestion(const TaggedLine& line, CTM& tm, int& disabled)
{
    RequiredTags tags(line);
    return tags.Read("<tmid:", tm.m_nId) && tags.Read("<kmid:", tm.m_nKmId) && tags.Read("<zjid:", tm.m_nZjId)
        && tags.Read("<zsdid:", tm.m_nZsdId) && tags.Read("<diff:", tm.m_nDiff) && tags.Read("<disabled:", disabled)
        && tags.Read("<jifen:", tm.m_nJifen) && tags.Read("<zsddesc:", tm.m_strZsdDesc)
        && tags.ReadUpTo("<tmdesc:", "/tmdesc>", tm.m_strTmDesc) && tags.Read("<leix:", tm.m_nLeix)
        && tags.ReadUpTo("<opt:", "/opt>", tm.m_strOptions) && tags.ReadUpTo("<ans:", "/ans>", tm.m_strKey)
        && tags.Read("<fscore:", tm.m_nFullScore) && tags.Read("<pscore:", tm.m_nPartScore);
}

const CString& CatalogueLoader::ExamRootText()
{
    if (!m_examRoot)
        m_examRoot = ExamRoot();
    return *m_examRoot;
}

bool CatalogueLoader::Question(const TaggedLine& line, bool textQuestion)
{
    auto tm = std::make_unique<CTM>();
    tm->m_nSeq = ++m_questionLines;
    int disabled = 0;
    if (!(textQuestion ? ReadTextQuestion(line, *tm, disabled) : ReadOperationQuestion(line, *tm, disabled)))
        return false;
    if (disabled == 0)
        return true;
    if (!textQuestion && tm->m_nLeix == 4) {
        CString id;
        id.Format("%d", tm->m_nId);
        tm->m_strTmDesc.Replace("$tmid", id);
        tm->m_strTmDesc = ExpandAnswerRoot(tm->m_strTmDesc.view(), ExamRootText().view());
    }
    int number = ++m_numbered[{ tm->m_nZjId, textQuestion }];
    tm->m_strNo = DisplayNumber(tm->m_nZjId, textQuestion ? '.' : '-', number);
    g_tmList.push_back(tm.release());
    LinkQuestion(g_tmList.back());
    return true;
}

// The question joins the first knowledge point of its ids; a subject of its id without that point leaves
// the search to later subjects of the same id.
void CatalogueLoader::LinkQuestion(CTM* tm)
{
    for (CKM* km : g_kmList) {
        if (km->m_nId != tm->m_nKmId)
            continue;
        tm->m_pKM = km;
        for (auto& chapter : km->m_chapters) {
            if (chapter->m_nId != tm->m_nZjId)
                continue;
            for (auto& point : chapter->m_points) {
                if (point->m_nId == tm->m_nZsdId) {
                    tm->m_pZSD = point.get();
                    point->m_questions.push_back(tm);
                    return;
                }
            }
        }
    }
}

// A video joins the current subject before its tags are read and keeps what was read before a missing tag.
// A video line before any subject line has no subject to join and is dropped.
bool CatalogueLoader::Video(const TaggedLine& line)
{
    if (!g_pCurKM)
        return true;
    CVideo* video = g_pCurKM->m_videos.emplace_back(std::make_unique<CVideo>()).get();
    RequiredTags tags(line);
    return tags.Read("<kmid:", video->m_nKmId) && tags.Read("<zjid:", video->m_nZjId)
        && tags.Read("<filename:", video->m_strFileName) && tags.Read("<length:", video->m_nLength)
        && tags.Read("<jifen:", video->m_nJifen) && tags.Read("<desc:", video->m_strDesc);
}

// A paper belongs to one subject: the first one of its subject id. (A second subject of the same id would
// otherwise share the paper and its items, and nothing could own them.)
// A paper whose list of questions is missing stays, with no items.
bool CatalogueLoader::RealExamPaper(const TaggedLine& line)
{
    auto paper = std::make_unique<CTest>();
    paper->m_nKind = CTest::kRealExam;
    RequiredTags tags(line);
    if (!tags.Read("<kmid:", paper->m_nKmId) || !tags.Read("<testid:", paper->m_nId))
        return false;
    size_t file = line.Find("<file");
    if (file == std::string_view::npos)
        return false;
    size_t end = line.view().find('>', file);
    if (end != std::string_view::npos && end >= file + 6)
        paper->m_strFile = CString(line.view().substr(file + 6, end - file - 6));
    std::optional<CString> list = line.Text("<tms:");
    CKM* km = FirstSubject(paper->m_nKmId);
    if (!km)
        return list.has_value();
    paper->m_szName = PaperName(int(km->m_tests.size()) + 1, CTest::kRealExam);
    CTest* added = km->m_tests.emplace_back(std::move(paper)).get();
    if (!list)
        return false;
    int start = 0;
    while (start >= 0) {
        CString piece = list->Tokenize(",", start);
        if (piece.Trim().IsEmpty())
            continue;
        auto item = std::make_unique<CTestTM>();
        item->m_nTmId = DecimalAt(piece.view(), 0);
        item->m_nIndex = int(added->m_items.size()) + 1;
        item->m_nScore = RealExamItemScore(item->m_nTmId);
        added->m_nTotal += item->m_nScore;
        added->m_items.push_back(std::move(item));
    }
    return true;
}

CTM* CatalogueLoader::LastQuestionOf(int id)
{
    for (; m_questionsIndexed < g_tmList.size(); ++m_questionsIndexed)
        m_questionById[g_tmList[m_questionsIndexed]->m_nId] = g_tmList[m_questionsIndexed];
    auto found = m_questionById.find(id);
    return found == m_questionById.end() ? nullptr : found->second;
}

bool CatalogueLoader::PaperItem(const TaggedLine& line, int kind)
{
    // Read into a record of its own; each paper of its id takes a copy.
    CTestTM item;
    RequiredTags tags(line);
    if (!tags.Read("<kmid:", item.m_nKmId) || !tags.Read("<testid:", item.m_nTestId))
        return false;
    size_t index = line.Find("<tmindex");
    if (index == std::string_view::npos || !tags.Read("<tmid:", item.m_nTmId))
        return false;
    item.m_nIndex = DecimalAt(line.view(), index + 9);
    if (CTM* question = LastQuestionOf(item.m_nTmId)) {
        item.m_pTM = question;
        if (item.m_nTestId == 1)
            question->m_bInPaper1 = 1;
    }
    CKM* km = FirstSubject(item.m_nKmId);
    if (!km)
        return true;
    // Every paper of the id takes a copy, as CKM::AddPaperItem gives it, the papers found by their id
    // instead of through all of them for each of a catalogue's thousands of items.
    const std::vector<CTest*>& papers = PapersOf(*km, item.m_nTestId);
    if (!papers.empty()) {
        for (CTest* paper : papers)
            paper->m_items.push_back(std::make_unique<CTestTM>(item));
        return true;
    }
    if (CTest* paper = km->AddPaperItem(item, kind))
        paper->m_szName = PaperName(int(km->m_tests.size()), kind);
    return true;
}

const std::vector<CTest*>& CatalogueLoader::PapersOf(CKM& km, int id)
{
    PaperIndex& index = m_papers[&km];
    for (; index.indexed < km.m_tests.size(); ++index.indexed) {
        CTest* paper = km.m_tests[index.indexed].get();
        index.byId[paper->m_nId].push_back(paper);
    }
    return index.byId[id];
}

bool IsControlByte(char c)
{
    auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

// Whether bytes hold no control byte but tabs and line ends: the catalogue's text is printable. Looked at
// eight bytes at a time: only a word with a byte below 0x20 or of 0x7F in it (a line end, mostly) is looked
// at byte by byte.
bool OnlyPrintableBytes(std::string_view bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        const std::uint64_t del = word ^ (kOnes * 0x7F);
        const std::uint64_t below = ((word - kOnes * 0x20) & ~word) | ((del - kOnes) & ~del);
        if ((below & kHigh) != 0 && std::any_of(bytes.begin() + at, bytes.begin() + at + 8, IsControlByte))
            return false;
    }
    return std::none_of(bytes.begin() + at, bytes.end(), IsControlByte);
}

} // namespace

bool LoadCatalogueText(std::string_view gbkText)
{
    // The text is converted whole, in one call: in GBK every byte below 0x40 stands for itself and is
    // never part of a character, so the line ends and zero bytes of the UTF-8 text are those of the GBK
    // text, and a damaged sequence reads the same as in a conversion line by line. The exact conversion
    // fails on such a sequence, and the forgiving one reads it instead.
    std::optional<std::string> exact = GbkToUtf8(gbkText);
    bool sound = exact && OnlyPrintableBytes(gbkText.substr(0, gbkText.find_last_not_of('\0') + 1));
    const std::string text = exact ? std::move(*exact) : GbkToUtf8Lossy(gbkText);
    const std::string_view all = text;
    CatalogueLoader loader;
    // A zero byte ends its line. The text has none but the padding of its last block, so the next one is
    // looked for once, not in every line.
    size_t zero = all.find('\0');
    size_t start = 0;
    while (start < all.size()) {
        size_t newline = all.find('\n', start);
        size_t end = newline == std::string_view::npos ? all.size() : newline;
        std::string_view line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (zero < end) {
            line = line.substr(0, std::min(line.size(), zero - start));
            zero = end < all.size() ? all.find('\0', end + 1) : std::string_view::npos;
        }
        sound = loader.Line(line) && sound;
        start = end + 1;
    }
    return sound;
}

namespace {

// Every record ends with its line: a deciphered text whose last line has no end (a file cut at a block
// boundary, where the cipher finds nothing amiss) lost the rest of that record and the records after it.
// The zeros that fill up the last block are no part of the text.
bool EndsInsideARecord(std::string_view text)
{
    size_t end = text.find_last_not_of('\0');
    if (end == std::string_view::npos)
        return false;
    std::string_view rest = text.substr(0, end + 1);
    size_t lineEnd = rest.find_last_of('\n');
    rest.remove_prefix(lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
    return rest.find_first_not_of(" \t\r") != std::string_view::npos;
}

} // namespace

// The catalogue is deciphered in memory: no plain copy of it is ever written, and a program folder that
// cannot be written to still loads.
void Globals::LoadKMFromXML()
{
    std::optional<std::string> enciphered = ReadWholeFile((g_appPath + "\\db\\main.dll").view());
    if (!enciphered) {
        WriteLog("main.dll 无法打开");
        return;
    }
    bool wholeBlocks = true;
    std::string text = DecryptData(std::move(*enciphered), &wholeBlocks);
    bool sound = LoadCatalogueText(text);
    // A catalogue of which nothing could be read is the start's to tell, as a course that cannot be used.
    if (g_kmList.empty())
        return;
    if (!wholeBlocks || EndsInsideARecord(text))
        TellCourseFileDamage(kCatalogueTruncatedMessage);
    else if (!sound)
        TellCourseFileDamage(kCatalogueDamagedMessage);
}

void FreeCourseRecords()
{
    for (CTM* tm : g_tmList)
        delete tm;
    g_tmList.clear();
    for (CKM* km : g_kmList)
        delete km;
    g_kmList.clear();
    g_pCurKM = nullptr;
}

int RealExamItemScore(int id)
{
    struct Range {
        int first, last, step, points;
    };
    static constexpr Range kPoints[] = {
        { 1001, 1007, 1, 15 },
        { 2001, 2001, 1, 15 },
        { 2002, 2018, 4, 12 },
        { 2003, 2019, 4, 8 },
        { 2004, 2020, 4, 5 },
        { 2005, 2017, 4, 15 },
        { 3001, 3005, 1, 15 },
        { 4001, 4001, 1, 7 },
        { 4002, 4002, 1, 5 },
        { 4004, 4004, 1, 5 },
        { 4006, 4006, 1, 5 },
        { 4011, 4012, 1, 5 },
        { 4003, 4003, 1, 3 },
        { 4009, 4009, 1, 3 },
        { 4013, 4013, 1, 3 },
        { 4005, 4005, 1, 6 },
        { 4014, 4015, 1, 6 },
        { 4017, 4018, 1, 6 },
        { 4007, 4007, 1, 2 },
        { 4008, 4008, 1, 4 },
        { 4010, 4010, 1, 7 },
        { 4016, 4016, 1, 8 },
        { 4019, 4019, 1, 8 },
        { 5001, 5006, 1, 5 },
        { 6001, 6006, 1, 6 },
    };
    for (const Range& range : kPoints) {
        if (id >= range.first && id <= range.last && (id - range.first) % range.step == 0)
            return range.points;
    }
    return 0;
}

CString PaperName(int position, int kind)
{
    static constexpr const char* kDigits[] = { "", "一", "二", "三", "四", "五", "六", "七", "八", "九" };
    CString numeral;
    if (position >= 1 && position <= 9)
        numeral = kDigits[position];
    else if (position >= 10 && position <= 19)
        numeral = CString("十") + kDigits[position - 10];
    else if (position == 20)
        numeral = "二十";
    else
        numeral.Format("%d", position);
    const char* suffix = kind == CTest::kRealExam ? "(全真)" : kind == CTest::kRefined ? "(精炼)" : "(模拟)";
    return "试卷" + numeral + suffix;
}
