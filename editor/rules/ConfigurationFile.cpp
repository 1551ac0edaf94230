/*
 * Turns a configuration into a flat run of items and back. textItems() sets the order of the texts
 * for both parse() and serialise(), so the two cannot drift apart. Writing first parses the new
 * bytes in memory and goes to the disk only if they give the same configuration; reading runs the
 * same parser on the file.
 */
#include "editor/rules/ConfigurationFile.h"

#include "editor/rules/ComponentText.h"
#include "platform/Files.h"

#include <QBuffer>

#include <vector>

namespace {

/// The 32 texts of a configuration, in the order of the file.
auto textItems(auto &configuration)
{
    // The element type follows the argument: pointers to const for serialise(), writable ones for
    // parse(). They point into the configuration, which must outlive the list.
    std::vector<decltype(configuration.imagePaths.data())> texts;
    for (auto &path : configuration.imagePaths)
        texts.push_back(&path);
    // Colours go by component, not by slot: after the eight paths come eight reds, so slot 0 has
    // its red at index 8, its green at 16 and its blue at 24.
    for (const Component component : {Red, Green, Blue}) {
        for (auto &entry : configuration.colours)
            texts.push_back(&entry[component]);
    }
    return texts;
}

/// Takes items one after another: quoted or not, and ended by a comma, a line end or the file's
/// end.
class ItemReader
{
public:
    explicit ItemReader(QIODevice &device) : m_device(device) {}

    std::optional<QString> readText()
    {
        takeBlanks();
        // Nothing left means a missing item and fails; an item that is there but empty, as between
        // two commas, is an empty text.
        if (m_device.atEnd())
            return std::nullopt;
        const auto bytes = take("\"") ? readQuoted() : readUnquoted();
        if (!bytes)
            return std::nullopt;
        return QString::fromLocal8Bit(*bytes);
    }

    std::optional<OptionValue> readOption()
    {
        const auto text = readText();
        if (!text)
            return std::nullopt;
        // An empty item counts as Off. Others are rounded by wholeNumber(), so "1.4" is On, while
        // "3" is refused.
        const auto number = text->isEmpty() ? 0 : wholeNumber(*text);
        if (!number || *number < int(OptionValue::Off) || *number > int(OptionValue::Grayed))
            return std::nullopt;
        return OptionValue(*number);
    }

private:
    std::optional<QByteArray> readQuoted()
    {
        QByteArray text;
        while (const auto byte = takeTextByte()) {
            if (*byte != '"') {
                text.append(*byte);
                continue;
            }
            // Quotes are not escaped, so one closes the item only if the item's end follows it.
            const QByteArray blanks = takeBlanks();
            // In "a"b" the middle quote is followed by b and stays in the text. In "a",b" the
            // second quote is followed by a comma, so the item ends there as a.
            if (takeItemEnd())
                return text;
            // The blanks are already taken from the device, so they must be put back into the text
            // here.
            text.append(*byte).append(blanks);
        }
        return std::nullopt;
    }

    std::optional<QByteArray> readUnquoted()
    {
        QByteArray text;
        for (;;) {
            // Blanks are held until another byte proves that they lie inside the item, so those
            // before its end are dropped.
            const QByteArray blanks = takeBlanks();
            if (takeItemEnd())
                return text;
            const auto byte = takeTextByte();
            if (!byte)
                return std::nullopt;
            text.append(blanks).append(*byte);
        }
    }

    /// Fails at a zero byte, which marks a binary file: pixels can pass for commas and line ends.
    std::optional<char> takeTextByte()
    {
        char byte = 0;
        if (!m_device.getChar(&byte) || byte == '\0')
            return std::nullopt;
        return byte;
    }

    // At most one end is taken, so two commas in a row enclose an empty item. A lone CR is
    // ordinary text.
    bool takeItemEnd() { return take(",") || take("\r\n") || take("\n") || m_device.atEnd(); }

    QByteArray takeBlanks()
    {
        QByteArray blanks;
        while (take(" "))
            blanks += ' ';
        return blanks;
    }

    bool take(QByteArrayView expected)
    {
        // Peeking first means that a failed match consumes nothing, and the next alternative
        // starts at the same place.
        return m_device.peek(expected.size()) == expected &&
               m_device.skip(expected.size()) == expected.size();
    }

    QIODevice &m_device;
};

std::optional<SkinConfiguration> parse(QIODevice &device)
{
    ItemReader reader(device);
    SkinConfiguration configuration;
    for (QString *item : textItems(configuration)) {
        const auto text = reader.readText();
        if (!text)
            return std::nullopt;
        *item = *text;
    }
    for (OptionValue *item : {&configuration.displayColour, &configuration.pushButton}) {
        const auto option = reader.readOption();
        if (!option)
            return std::nullopt;
        *item = *option;
    }
    return configuration;
}

QByteArray serialise(const SkinConfiguration &configuration)
{
    QByteArray bytes;
    for (const QString *text : textItems(configuration))
        bytes += '"' + text->toLocal8Bit() + "\"\r\n";
    for (const OptionValue option : {configuration.displayColour, configuration.pushButton})
        bytes += QByteArray::number(int(option)) + "\r\n";
    return bytes;
}

// Catches what the format cannot carry, such as a quote followed by a comma, a zero byte or a
// character that the local encoding lacks. A failed parse equals no configuration.
bool readsBackAs(QByteArray bytes, SkinConfiguration configuration)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The file does not hold this directory and parse() leaves it empty, so any directory set
    // would make the comparison fail.
    configuration.exportDirectory.clear();
    return parse(buffer) == configuration;
}

} // namespace

bool writeConfigurationFile(const QString &path, const SkinConfiguration &configuration)
{
    const QByteArray bytes = serialise(configuration);
    return readsBackAs(bytes, configuration) && writeFileSafely(path, bytes);
}

std::optional<SkinConfiguration> readConfigurationFile(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    return parse(file);
}
