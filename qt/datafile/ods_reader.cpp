/*
 * Reads the cells of an OpenDocument spreadsheet's first table into a DataSheet. ReadOdsSheet
 * unpacks content.xml and hands it to OdsParser, where Parse walks the table, ReadRow one row and
 * ReadCell one cell. They share one forward-only XML reader, so ReadRow and CellText consume their
 * element up to its end tag and the caller carries on behind it. Positions are counted from the
 * elements and their repeat attributes.
 */
#include "qt/datafile/ods_reader.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/cp1252.h"
#include "core/database/datafile/data_file_reader.h"
#include "core/database/datafile/number_format.h"
#include "core/database/datafile/serial_date.h"
#include "qt/datafile/xlsx_archive.h"

namespace tabulon {

namespace {

const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// Carries the place in the table from element to element. Parse does not reset row_, so one object
// serves one parse.
class OdsParser {
public:
    explicit OdsParser(DataSheet& sheet) : sheet_(sheet) {}

    // Succeeds once a table was found, even an empty one. After an XML error it still succeeds if
    // cells were stored, so a truncated document yields what could be read.
    bool Parse(const std::string& content)
    {
        // fromRawData does not copy: content must stay alive and unchanged while the reader is in
        // use.
        QXmlStreamReader xml(QByteArray::fromRawData(content.data(), qsizetype(content.size())));
        bool inTable = false;
        while (!xml.atEnd() && !xml.hasError()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && inTable && IsTable(xml, u"table")) break;
            if (token != QXmlStreamReader::StartElement) continue;
            if (IsTable(xml, u"table")) {
                inTable = true;
            } else if (inTable && IsTable(xml, u"table-row")) {
                // A false from Reached makes the parse fail, whatever has been stored by then.
                if (!sheet_.Reached(uint64_t(xml.characterOffset()), content.size())) return false;
                column_ = 0;
                const uint64_t repeat = Repeat(xml, u"number-rows-repeated");
                const uint64_t rowBefore = row_;
                ReadRow(xml);
                // A repeated row repeats its cells only when it has any; the empty rows a
                // sheet ends with are repeated a million times.
                row_ = rowBefore + (rowHadValue_ ? 1 : repeat);
                // Example: a row with values at 4, repeated 3 times, is already stored once and
                // leaves row_ at 5; the loop stores rows 5 and 6 and ends at 7. An empty row
                // repeated 3 times also ends at 7, with nothing stored.
                if (rowHadValue_) {
                    for (uint64_t r = 1; r < repeat && row_ < DataSheet::kMaxRows; ++r) {
                        RepeatRow(rowBefore);
                        ++row_;
                    }
                }
                if (row_ >= DataSheet::kMaxRows) break;
            }
        }
        return inTable && (!xml.hasError() || sheet_.CellCount() > 0);
    }

private:
    static bool IsTable(const QXmlStreamReader& xml, QStringView name)
    {
        return xml.namespaceUri() == kTableNs && xml.name() == name;
    }

    // Gives 1 when the attribute is missing, not a number or 0. The upper bound keeps a huge count
    // in one element from wrapping the row or column counter.
    static uint64_t Repeat(const QXmlStreamReader& xml, QStringView attribute)
    {
        bool ok = false;
        const qulonglong n = xml.attributes().value(kTableNs, attribute.toString()).toULongLong(&ok);
        return ok && n >= 1 ? std::min<qulonglong>(n, DataSheet::kMaxColumns * 1024ull) : 1;
    }

    void ReadRow(QXmlStreamReader& xml)
    {
        rowHadValue_ = false;
        rowCells_.clear();
        while (!xml.atEnd() && !xml.hasError()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && IsTable(xml, u"table-row")) return;
            if (token != QXmlStreamReader::StartElement) continue;
            // Cells covered by a merged one take up columns too; skipping them would shift the
            // cells after them to the left.
            if (IsTable(xml, u"table-cell") || IsTable(xml, u"covered-table-cell")) ReadCell(xml);
        }
    }

    // A cell's paragraphs, one line each; spaces and tabs the format writes as elements.
    static QString CellText(QXmlStreamReader& xml)
    {
        QString text;
        int paragraphs = 0;
        // The cell's start tag is already read, hence 1; its own end tag brings the depth to 0.
        int depth = 1;
        while (depth > 0 && !xml.atEnd() && !xml.hasError()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                if (xml.namespaceUri() == kTextNs && xml.name() == u"p" && paragraphs++ > 0) text += u'\n';
                if (xml.namespaceUri() == kTextNs && xml.name() == u"s") {
                    bool ok = false;
                    // A count of 3 gives three spaces; a missing or non-positive one gives one.
                    // The cap keeps a tiny element from producing a huge text.
                    const int n = xml.attributes().value(kTextNs, QStringLiteral("c")).toInt(&ok);
                    text += QString(ok && n > 0 ? std::min(n, 255) : 1, u' ');
                } else if (xml.namespaceUri() == kTextNs && xml.name() == u"tab") {
                    text += u'\t';
                } else if (xml.namespaceUri() == kOfficeNs && xml.name() == u"annotation") {
                    // A note is not part of the cell's text. The skip also consumes the note's end
                    // tag, so the depth added for its start is taken back here.
                    xml.skipCurrentElement();
                    --depth;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::Characters) {
                text += xml.text();
            }
        }
        return text;
    }

    struct Cell {
        uint32_t column;
        bool number;
        double value;
        uint32_t flags;
        int16_t decimals;
        std::string text;
    };

    void ReadCell(QXmlStreamReader& xml)
    {
        // Taken before CellText moves the reader on, after which the cell's attributes can no
        // longer be read from it.
        const auto a = xml.attributes();
        const uint64_t repeat = Repeat(xml, u"number-columns-repeated");
        const QString type = a.value(kOfficeNs, QStringLiteral("value-type")).toString();
        const QString value = a.value(kOfficeNs, QStringLiteral("value")).toString();
        const QString date = a.value(kOfficeNs, QStringLiteral("date-value")).toString();
        const QString boolean = a.value(kOfficeNs, QStringLiteral("boolean-value")).toString();
        const QString text = CellText(xml);
        const uint64_t first = column_;
        // Empty cells move the column on as well, though they are not stored. With column_ at 2
        // and a repeat of 3, the next cell starts at 5.
        column_ += repeat;
        if (type.isEmpty() && text.isEmpty()) return;
        Cell cell{0, false, 0, 0, 0, {}};
        bool ok = false;
        if (type == u"float" || type == u"currency" || type == u"percentage") {
            cell.value = value.toDouble(&ok);
            // A value that does not parse or is not finite leaves number false, and the cell falls
            // back to its displayed text below.
            cell.number = ok && std::isfinite(cell.value);
            // Shown as the workbook's General would show it; money and shares with their sign.
            NumberCellFormat(ClassifyNumberFormat("General"), cell.value, cell.flags, cell.decimals);
            if (type == u"currency") cell.flags |= kFormatCurrency;
            if (type == u"percentage") cell.flags |= kFormatPercent;
        } else if (type == u"date") {
            // Only the first ten characters count: 2024-03-05T10:30:00 is read as 2024-03-05. A
            // date that cannot be converted is kept as its displayed text.
            const QDate d = QDate::fromString(date.left(10), Qt::ISODate);
            double serial = 0;
            if (d.isValid() && DateToSerial(d.year(), d.month(), d.day(), DateBase::k1900, serial)) {
                cell.number = true;
                cell.value = serial;
                cell.flags = kFormatDateMdy;
            }
        } else if (type == u"boolean") {
            // Being non-empty, this fixed word is not replaced by the displayed text below.
            cell.text = boolean == u"true" ? "TRUE" : "FALSE";
            cell.number = false;
        }
        if (!cell.number && cell.text.empty()) {
            if (sheet_.wantUtf8) {
                sheet_.textsUtf8 = true;
                cell.text = text.toStdString();
            } else {
                size_t bad = 0;
                cell.text = Utf8ToCp1252(text.toStdString(), &bad);
                sheet_.replacedCharacters += bad;
            }
        }
        rowHadValue_ = true;
        // Stores the cell in each column it repeats over, up to kMaxColumns, and keeps copies for
        // RepeatRow.
        for (uint64_t c = first; c < first + repeat && c < DataSheet::kMaxColumns; ++c) {
            cell.column = uint32_t(c);
            Add(cell, row_);
            rowCells_.push_back(cell);
        }
    }

    void Add(const Cell& cell, uint64_t row)
    {
        if (row >= DataSheet::kMaxRows) return;
        if (cell.number) {
            sheet_.AddNumber(uint32_t(row), cell.column, cell.value, cell.flags, cell.decimals);
        } else {
            sheet_.AddText(uint32_t(row), cell.column, cell.text);
        }
    }

    // Writes the cells kept by the last ReadRow at row_, which Parse has already moved to the row
    // to fill.
    void RepeatRow(uint64_t)
    {
        for (const Cell& cell : rowCells_) Add(cell, row_);
    }

    DataSheet& sheet_;
    uint64_t row_ = 0;
    uint64_t column_ = 0;
    bool rowHadValue_ = false;
    std::vector<Cell> rowCells_;
};

} // namespace

bool ReadOdsSheet(std::span<const uint8_t> bytes, DataSheet& sheet)
{
    XlsxArchive archive;
    if (!archive.Open(bytes)) return false;
    const auto content = archive.Part("content.xml");
    if (!content) return false;
    return OdsParser(sheet).Parse(*content);
}

DataFileFormat OdsDataFileFormat()
{
    return {".ODS", ReadOdsSheet};
}

} // namespace tabulon
