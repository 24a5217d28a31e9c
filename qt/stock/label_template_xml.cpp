/*
 * Turns label-template XML into a list of templates in one forward pass over the start and end
 * elements. Reading from a path only checks and loads the file, then hands its bytes to the
 * parser. Attribute values stay text as written, with no conversion or check of numbers or units.
 */
#include "qt/stock/label_template_xml.h"

#include <QXmlStreamReader>

#include "core/base/file_system.h"
#include "core/base/regular_file.h"

namespace tabulon {

namespace {

// An absent attribute gives an empty string, so callers can't tell it from one that is present but
// empty.
std::string Attr(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

bool IsShape(QStringView name) { return name.startsWith(QLatin1String("Label-")); }

} // namespace

TTemplateFile ReadLabelTemplates(const std::string& path)
{
    // A pipe in the file's place would wait for a writer for ever.
    if (IsSpecialFile(path)) return {{}, "is not a regular file"};
    std::vector<uint8_t> bytes;
    if (!DiskFileSystem().ReadAll(path, bytes)) return {{}, "cannot be read"};
    return ParseLabelTemplates(bytes);
}

TTemplateFile ParseLabelTemplates(std::span<const uint8_t> bytes)
{
    TTemplateFile out;
    // The array wraps the caller's bytes without copying them, so they must stay unchanged for as
    // long as the reader is used.
    QXmlStreamReader xml(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    TLabelTemplate* current = nullptr;
    int shapeDepth = 0;  // inside the first label shape: its layouts count
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = xml.name();
            if (name == QLatin1String("Template")) {
                out.Templates.push_back({});
                // Growing the vector can move its elements, so the pointer is taken anew after
                // each push_back.
                current = &out.Templates.back();
                current->Brand = Attr(xml, "brand");
                current->Part = Attr(xml, "part");
                current->Size = Attr(xml, "size");
                current->Description = Attr(xml, "description");
                current->Equiv = Attr(xml, "equiv");
            } else if (current && IsShape(name) && shapeDepth == 0) {
                current->Shapes.push_back(name.toString().toStdString());
                // The first shape alone gives the size; a later one in the same template adds just
                // its name to Shapes.
                if (current->Shapes.size() == 1) {
                    current->Width = Attr(xml, "width");
                    current->Height = Attr(xml, "height");
                    current->Round = Attr(xml, "round");
                    current->Radius = Attr(xml, "radius");
                }
                // With the template at depth 2 and its shape at 3, this becomes 3. Until that
                // shape ends, shapes nested in it are ignored.
                shapeDepth = depth;
            } else if (current && name == QLatin1String("Layout") && shapeDepth > 0) {
                current->Layouts.push_back({Attr(xml, "nx"), Attr(xml, "ny"), Attr(xml, "x0"),
                                            Attr(xml, "y0"), Attr(xml, "dx"), Attr(xml, "dy")});
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Compared before depth goes down, since an end element belongs to the same depth as
            // its start.
            if (depth == shapeDepth) shapeDepth = 0;
            if (xml.name() == QLatin1String("Template")) current = nullptr;
            --depth;
        }
    }
    // A parse error also ends the loop, so templates read before it are dropped: the result is
    // never a partial list.
    if (xml.hasError()) {
        out.Templates.clear();
        out.Error = "line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString();
    }
    return out;
}

} // namespace tabulon
