/*
 * Finds the first sheet of a zipped workbook and copies its cells into a DataSheet. Parts are
 * reached by following relationships: the archive's root names the workbook, and the workbook's
 * own relationships name the worksheet, the shared strings and the styles. Strings and styles are
 * read first into tables, because a worksheet cell refers to both by position only. The worksheet
 * is then parsed as a stream, each cell going straight into the sheet, which is told of the
 * progress and can stop the read.
 */
#include "qt/datafile/xlsx_reader.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/cp1252.h"
#include "core/database/datafile/number_format.h"
#include "qt/datafile/ods_reader.h"
#include "qt/datafile/xlsx_archive.h"

namespace tabulon {

namespace {

// The reader works on the part's own bytes without a copy, so the string must outlive the reader
// and stay unchanged meanwhile.
QXmlStreamReader XmlOf(const std::string& part)
{
    return QXmlStreamReader(QByteArray::fromRawData(part.data(), qsizetype(part.size())));
}

// A part's path from a relationship target: relative to the folder of the part that points
// at it, or absolute from the archive's root.
std::string ResolveTarget(const std::string& folder, const QString& target)
{
    std::string t = target.toStdString();
    if (!t.empty() && t[0] == '/') return t.substr(1);
    std::string base = folder;
    // Each "../" takes one folder off the end of base: with "xl/worksheets/" the search starts
    // before the final slash, finds the one after "xl" and leaves "xl/". At the root base becomes
    // empty, and further "../" change nothing.
    while (t.rfind("../", 0) == 0) {
        t.erase(0, 3);
        const size_t slash = base.find_last_of('/', base.size() >= 2 ? base.size() - 2 : 0);
        base = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
    }
    return base + t;
}

// The target of the first relationship whose type ends in typeSuffix, or whose id is id.
std::optional<QString> FindRelationship(const std::string& rels, const QString& typeSuffix,
                                        const QString& id)
{
    QXmlStreamReader xml = XmlOf(rels);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship") {
            continue;
        }
        const auto a = xml.attributes();
        // An empty argument switches its test off, so callers pass the one they want and leave the
        // other empty.
        if ((!id.isEmpty() && a.value("Id") == id) ||
            (!typeSuffix.isEmpty() && a.value("Type").endsWith(typeSuffix))) {
            return a.value("Target").toString();
        }
    }
    return std::nullopt;
}

// "_x000D_" and the like: characters XML cannot carry as they are.
QString DecodeEscapes(const QString& text)
{
    if (!text.contains(u"_x")) return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The whole escape is seven characters: underscore, x, four hex digits, underscore. The
        // size test makes sure the closing underscore exists before it is looked at; anything that
        // does not fit is copied as it stands.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                // Six here and one from the loop pass the seven characters, so a decoded character
                // is never taken as the start of another escape.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool IsTrue(QStringView v) { return v == u"1" || v == u"true"; }

// Serves one Parse of one archive. The tables below are filled from the strings and styles parts
// before the worksheet is read, and both references must outlive the parser.
class XlsxParser {
public:
    XlsxParser(const XlsxArchive& archive, DataSheet& sheet) : archive_(archive), sheet_(sheet) {}

    bool Parse()
    {
        // Used when the root relationships are absent or name no workbook.
        std::string workbookPath = "xl/workbook.xml";
        if (auto rels = archive_.Part("_rels/.rels")) {
            if (auto target = FindRelationship(*rels, "/officeDocument", {})) {
                workbookPath = ResolveTarget("", *target);
            }
        }
        const auto workbook = archive_.Part(workbookPath);
        if (!workbook) return false;
        const size_t slash = workbookPath.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "" : workbookPath.substr(0, slash + 1);
        // For "xl/workbook.xml" the folder is "xl/" and this gives "xl/_rels/workbook.xml.rels".
        const std::string relsPath = folder + "_rels/" + workbookPath.substr(folder.size()) + ".rels";
        const auto workbookRels = archive_.Part(relsPath);
        if (!workbookRels) return false;

        QString sheetId;
        QXmlStreamReader xml = XmlOf(*workbook);
        while (!xml.atEnd() && !xml.hasError()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"workbookPr") {
                if (IsTrue(xml.attributes().value("date1904"))) sheet_.dateBase = DateBase::k1904;
            } else if (xml.name() == u"sheet" && sheetId.isEmpty()) {
                for (const auto& a : xml.attributes()) {
                    // name() leaves out the namespace prefix, so this matches "r:id" whatever the
                    // prefix is, and does not match the separate attribute "sheetId".
                    if (a.name() == u"id") sheetId = a.value().toString();  // r:id
                }
            }
        }
        if (sheetId.isEmpty()) return false;
        const auto sheetTarget = FindRelationship(*workbookRels, {}, sheetId);
        if (!sheetTarget) return false;

        // Strings and styles are optional: without them the tables stay empty, cells that point at
        // a shared string are dropped, and numbers get format 0.
        if (auto rel = FindRelationship(*workbookRels, "/sharedStrings", {})) {
            if (auto part = archive_.Part(ResolveTarget(folder, *rel))) ReadSharedStrings(*part);
        }
        if (auto rel = FindRelationship(*workbookRels, "/styles", {})) {
            if (auto part = archive_.Part(ResolveTarget(folder, *rel))) ReadStyles(*part);
        }
        // Read as it is inflated: a worksheet of millions of rows is never held whole.
        const auto worksheet = archive_.Stream(ResolveTarget(folder, *sheetTarget));
        if (!worksheet) return false;
        return ReadWorksheet(*worksheet);
    }

private:
    // Escapes are decoded before the conversion, so that a character written as an escape is
    // converted, and counted if it has no place in the code page, like any other.
    std::string Stored(const QString& text)
    {
        if (sheet_.wantUtf8) {
            sheet_.textsUtf8 = true;
            return DecodeEscapes(text).toStdString();
        }
        size_t bad = 0;
        std::string out = Utf8ToCp1252(DecodeEscapes(text).toStdString(), &bad);
        sheet_.replacedCharacters += bad;
        return out;
    }

    // The text of an <si> or <is>: its <t> and the <t> of its runs, without phonetic runs.
    QString RichText(QXmlStreamReader& xml, QStringView end)
    {
        QString text;
        // Counts open phonetic runs; a <t> inside one is the reading aid for the text, not part of
        // it.
        int phonetic = 0;
        while (!xml.atEnd() && !xml.hasError()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == u"rPh") ++phonetic;
                else if (xml.name() == u"t" && phonetic == 0) text += xml.readElementText();
            } else if (token == QXmlStreamReader::EndElement) {
                if (xml.name() == u"rPh") --phonetic;
                else if (xml.name() == end) break;
            }
        }
        return text;
    }

    // Every <si> adds an entry, even an empty one, since cells refer to strings by their position
    // in the part.
    void ReadSharedStrings(const std::string& part)
    {
        QXmlStreamReader xml = XmlOf(part);
        while (!xml.atEnd() && !xml.hasError()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
                strings_.push_back(sheet_.AddString(Stored(RichText(xml, u"si"))));
            }
        }
    }

    void ReadStyles(const std::string& part)
    {
        QXmlStreamReader xml = XmlOf(part);
        bool inCellXfs = false;
        while (!xml.atEnd() && !xml.hasError()) {
            const auto token = xml.readNext();
            // Only <xf> inside cellXfs counts: the styles part has other lists of <xf>, such as
            // cellStyleXfs, and including them would shift the positions that cells use.
            if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") inCellXfs = false;
            if (token != QXmlStreamReader::StartElement) continue;
            const auto a = xml.attributes();
            if (xml.name() == u"numFmt") {
                bool ok = false;
                const int id = a.value("numFmtId").toInt(&ok);
                if (ok) codes_[id] = a.value("formatCode").toString().toStdString();
            } else if (xml.name() == u"cellXfs") {
                inCellXfs = true;
            } else if (xml.name() == u"xf" && inCellXfs) {
                // A missing or unreadable id becomes 0, and the entry is still added to keep the
                // positions right.
                xfFormats_.push_back(a.value("numFmtId").toInt());
            }
        }
    }

    // Classifies each number format once, however many cell styles share it. An index outside the
    // table falls back to format 0, and a code given in the file wins over the built-in one of the
    // same id. The returned reference stays valid as the cache grows, because map entries do not
    // move.
    const NumberFormat& FormatOfXf(int xf)
    {
        const int id = xf >= 0 && size_t(xf) < xfFormats_.size() ? xfFormats_[size_t(xf)] : 0;
        auto cached = formats_.find(id);
        if (cached != formats_.end()) return cached->second;
        auto code = codes_.find(id);
        const NumberFormat f = ClassifyNumberFormat(
            code != codes_.end() ? std::string_view(code->second) : BuiltInFormatCode(id));
        return formats_.emplace(id, f).first->second;
    }

    // "BC12" → column 54, row 11; false for anything else.
    static bool CellReference(QStringView ref, uint32_t& row, uint32_t& column)
    {
        qsizetype i = 0;
        uint64_t col = 0, r = 0;
        while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128 && i < 4) {
            // Letters are base 26 digits from 1 to 26: for "BC", B gives 2, then 2 * 26 + 3 = 55,
            // which is column 54 counted from zero.
            col = col * 26 + uint64_t(ref[i].toUpper().unicode() - 'A' + 1);
            ++i;
        }
        const qsizetype letters = i;
        while (i < ref.size() && ref[i].isDigit() && i - letters < 8) {
            r = r * 10 + uint64_t(ref[i].unicode() - '0');
            ++i;
        }
        // A fifth letter or a ninth digit stops the loops early and is refused here, as is row 0,
        // which would wrap below zero. On refusal the caller's row and column are left untouched.
        if (letters == 0 || i == letters || i != ref.size() || r == 0) return false;
        column = uint32_t(col - 1);
        row = uint32_t(r - 1);
        return true;
    }

    void ReadCell(QXmlStreamReader& xml, uint32_t row, uint32_t& nextColumn)
    {
        const auto a = xml.attributes();
        uint32_t column = nextColumn, refRow = row;
        // Without a usable reference the cell takes the column after the previous cell. A
        // reference naming another row moves this cell alone, as row is a copy.
        if (a.hasAttribute("r") && CellReference(a.value("r"), refRow, column)) row = refRow;
        // Set before the limit test, so cells without a reference keep counting past skipped ones.
        nextColumn = column + 1;
        if (column >= sheet_.columnLimit) {
            xml.skipCurrentElement();  // of no use: not even its value is read
            return;
        }
        const QString type = a.value("t").toString();
        const int xf = a.value("s").toInt();
        QString value;
        bool haveValue = false;
        while (!xml.atEnd() && !xml.hasError()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"c") break;
            if (token != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"v") {
                value = xml.readElementText();
                haveValue = true;
            } else if (xml.name() == u"is") {
                value = RichText(xml, u"is");
                haveValue = true;
            } else if (xml.name() == u"f") {
                // The formula itself is skipped; the cell's value is the result stored in <v>.
                xml.skipCurrentElement();
            }
        }
        // A cell with only a style adds nothing to the sheet.
        if (!haveValue) return;
        if (type == u"s") {
            bool ok = false;
            const qulonglong index = value.trimmed().toULongLong(&ok);
            if (ok && index < strings_.size()) sheet_.AddStringCell(row, column, strings_[size_t(index)]);
        } else if (type == u"str" || type == u"inlineStr") {
            sheet_.AddText(row, column, Stored(value));
        } else if (type == u"b") {
            sheet_.AddText(row, column, value.trimmed() == u"1" ? "TRUE" : "FALSE");
        } else if (type == u"e") {
            sheet_.AddText(row, column, Stored(value));
        } else {
            bool ok = false;
            const double number = value.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(number)) return;
            uint32_t flags;
            int16_t decimals;
            NumberCellFormat(FormatOfXf(xf), number, flags, decimals);
            sheet_.AddNumber(row, column, number, flags, decimals);
        }
    }

    bool ReadWorksheet(XlsxArchive::PartStream& part)
    {
        QXmlStreamReader xml(&part);
        // How far the parse is, told in rows and in cells (a row may hold thousands).
        const auto reached = [&] {
            const auto done = uint64_t(xml.characterOffset());
            // The total is kept above the position even when the declared size is too small: 1200
            // reached of 1000 declared is told as 1200 of 1201.
            return sheet_.Reached(done, std::max(part.DeclaredSize(), done + 1));
        };
        uint32_t row = 0, nextRow = 0, nextColumn = 0;
        while (!xml.atEnd() && !xml.hasError()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QStringView name = xml.name();
            // Cells come first: millions of them make the parse's time.
            if (name == u"c") {
                if (!reached()) return false;
                ReadCell(xml, row, nextColumn);
                continue;
            }
            const auto a = xml.attributes();
            if (name == u"sheetFormatPr") {
                bool ok = false;
                double width = a.value("defaultColWidth").toDouble(&ok);
                if (!ok) width = a.value("baseColWidth").toDouble(&ok);
                // The fraction is cut off, so 8.43 becomes 8; the range test keeps the value
                // within 16 bits.
                if (ok && width >= 0 && width < 65535) sheet_.defaultWidth = uint16_t(width);
            } else if (name == u"col") {
                bool okMin = false, okMax = false, okWidth = false;
                const uint min = a.value("min").toUInt(&okMin);
                const uint max = a.value("max").toUInt(&okMax);
                const double width = a.value("width").toDouble(&okWidth);
                if (okMin && okMax && okWidth && min >= 1 && width >= 0 && width < 65535) {
                    // Columns count from 1 in the file and from 0 in the sheet: min 2 and max 4
                    // set columns 1 to 3.
                    sheet_.SetColumnWidth(min - 1, max - 1, uint16_t(width));
                }
            } else if (name == u"row") {
                if (!reached()) return false;
                bool ok = false;
                const uint r = a.value("r").toUInt(&ok);
                // A row without a number follows the last one: after r="5", which is row 4, it
                // becomes row 5.
                row = ok && r >= 1 ? r - 1 : nextRow;
                nextRow = row + 1;
                nextColumn = 0;
            }
        }
        // An archive that inflates past the limit is refused; a worksheet cut short keeps
        // the cells read before the damage.
        if (part.Failed()) return false;
        // A well-formed worksheet without cells is a success; a damaged one needs at least one
        // cell.
        return !xml.hasError() || sheet_.CellCount() > 0;
    }

    const XlsxArchive& archive_;
    DataSheet& sheet_;
    std::vector<uint32_t> strings_;  // the sheet's string of each shared string
    // Format codes the file defines, by numFmtId.
    std::map<int, std::string> codes_;
    // The numFmtId of each cellXfs entry, indexed by a cell's "s" attribute.
    std::vector<int> xfFormats_;
    // Classified formats by numFmtId, filled by FormatOfXf on first use.
    std::map<int, NumberFormat> formats_;
};

} // namespace

// A false result does not undo what was already added to the sheet, such as shared strings or the
// cells before a stop.
bool ReadXlsxSheet(std::span<const uint8_t> bytes, DataSheet& sheet)
{
    XlsxArchive archive;
    if (!archive.Open(bytes)) return false;
    return XlsxParser(archive, sheet).Parse();
}

DataFileFormat XlsxDataFileFormat()
{
    return {".XLSX", ReadXlsxSheet};
}

std::vector<DataFileFormat> AllDataFileFormats()
{
    std::vector<DataFileFormat> formats = CoreDataFileFormats();
    formats.push_back(XlsxDataFileFormat());
    formats.push_back(OdsDataFileFormat());
    return formats;
}

} // namespace tabulon
