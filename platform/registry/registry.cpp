/*
 * Keeps typed values as tagged text in one INI file per scope. A write puts the kind's tag before
 * the text, makes the user's file private and syncs, so that a failed save reaches the caller as
 * false. A read builds the same escaped key and takes the text only when it starts with the tag
 * asked for. The repair works on the file's raw lines instead of going through QSettings. The one
 * state shared between calls is the pair of folder overrides, which a mutex guards.
 */
#include "platform/registry/registry.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {
namespace {

// Each value carries its kind as a prefix, because an INI file keeps only text.
const QString kIntegerTag = QStringLiteral("dword:");
const QString kTextTag = QStringLiteral("sz:");
const QString kBinaryTag = QStringLiteral("hex:");

// Guards folderOverride, which is indexed by the scope's enum value; an empty entry means that the
// XDG variables decide.
std::mutex folderLock;
std::string folderOverride[2];

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

std::string XdgFolder(TRegScope scope) {
    if (scope == TRegScope::CurrentUser)
        return EnvOr("XDG_CONFIG_HOME", EnvOr("HOME", "") + "/.config");
    std::string dirs = EnvOr("XDG_CONFIG_DIRS", "/etc/xdg");
    // Takes the first folder of the list: "/a:/b" gives "/a". Without a colon, find returns npos
    // and substr keeps the whole text.
    return dirs.substr(0, dirs.find(':'));
}

// Value names may hold what QSettings reads as group separators.
QString EscapeName(const std::string& name) {
    // The percent sign is escaped as well, so that two names cannot meet in one key: "a/b" becomes
    // "a%2fb", while a name that already reads "a%2fb" becomes "a%252fb".
    QString escaped;
    for (QChar c : QString::fromStdString(name)) {
        if (c == u'%' || c == u'/' || c == u'\\')
            escaped += u'%' + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            escaped += c;
    }
    return escaped;
}

// Turns backslashes between subkeys into QSettings groups: "Sub\Key" with the name "a/b" gives
// "Sub/Key/a%2fb". An empty path gives the bare name.
QString SettingsKey(const std::string& keyPath, const std::string& name) {
    QString key;
    for (const QString& part : QString::fromStdString(keyPath).split(u'\\', Qt::SkipEmptyParts))
        key += EscapeName(part.toStdString()) + u'/';
    return key + EscapeName(name);
}

// The user's file holds the enciphered logins, so it is the user's alone, as their key file is:
// made so before anything is written to it, and mended when an older save left it open to others.
// A save replaces the file but keeps its mode.
void MakePrivateForUser(TRegScope scope, const QString& file) {
    if (scope != TRegScope::CurrentUser)
        return;
    QDir().mkpath(QFileInfo(file).absolutePath());
    const std::string path = file.toStdString();
    // Opened without O_TRUNC, because the file's present values must survive. O_NOFOLLOW refuses a
    // symbolic link at the end of the path, so the mode of a link's target is not touched.
    const int handle = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (handle < 0)
        return;
    struct stat info {};
    // The mode given to open counts only for a file it creates, so an existing file is checked
    // here, through the handle, which stays on the file just opened.
    if (fstat(handle, &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        fchmod(handle, S_IRUSR | S_IWUSR);
    close(handle);
}

std::optional<QString> ReadTagged(TRegScope scope, const std::string& keyPath, const std::string& name,
                                  const QString& tag) {
    QSettings store(QString::fromStdString(RegistryFile(scope)), QSettings::IniFormat);
    QVariant value = store.value(SettingsKey(keyPath, name));
    // A missing key gives an invalid variant, and an unquoted comma in a file edited by hand makes
    // QSettings return a list; both count as no value.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    QString text = value.toString();
    if (!text.startsWith(tag))
        return std::nullopt;
    return text.mid(tag.size());
}

bool WriteTagged(TRegScope scope, const std::string& keyPath, const std::string& name, const QString& text) {
    const QString file = QString::fromStdString(RegistryFile(scope));
    MakePrivateForUser(scope, file);
    QSettings store(file, QSettings::IniFormat);
    store.setValue(SettingsKey(keyPath, name), text);
    // setValue only changes the settings in memory. The status tells of a failed save only after
    // sync has tried to write the file.
    store.sync();
    return store.status() == QSettings::NoError;
}

// "[Sub" and "abc" break the format; "[Sub]", "a=1", blank lines and comments do not.
bool BreaksIniFormat(QByteArrayView line) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
        return false;
    return line.startsWith('[') ? !line.contains(']') : !line.contains('=');
}

bool WriteWhole(const QString& file, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the old file whole.
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

bool RepairRegistryFile(TRegScope scope) {
    const QString file = QString::fromStdString(RegistryFile(scope));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    const QList<QByteArray> lines = bytes.split('\n');
    QByteArray repaired;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (BreaksIniFormat(lines[i]))
            continue;
        repaired += lines[i];
        // The newline goes only between pieces, because split gives an empty last piece for text
        // ending in one. A file without broken lines is thus rebuilt byte for byte.
        if (i + 1 < lines.size())
            repaired += '\n';
    }
    // Lines are only ever left out, so an equal size means that nothing was broken.
    if (repaired.size() == bytes.size())
        return false;
    const QString damaged = file + QStringLiteral(".damaged");
    MakePrivateForUser(scope, damaged);
    MakePrivateForUser(scope, file);
    // The copy is written first: if that fails, && stops and the original stays as it was.
    return WriteWhole(damaged, bytes) && WriteWhole(file, repaired);
}

std::string RegistryFolder(TRegScope scope) {
    // Held until the result is built, since chosen refers into the shared array.
    std::lock_guard guard(folderLock);
    const std::string& chosen = folderOverride[int(scope)];
    return WithSlash(chosen.empty() ? XdgFolder(scope) : chosen);
}

void SetRegistryFolder(TRegScope scope, const std::string& folder) {
    std::lock_guard guard(folderLock);
    folderOverride[int(scope)] = folder;
}

std::string RegistryFile(TRegScope scope) {
    return RegistryFolder(scope) + "Qelm/Zeq3.ini";
}

std::optional<std::int32_t> RegistryReadInteger(TRegScope scope, const std::string& keyPath,
                                                const std::string& name) {
    std::optional<QString> text = ReadTagged(scope, keyPath, name, kIntegerTag);
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Trailing characters or a number beyond 32 bits, such as 3000000000, clear ok and give
    // nothing.
    int value = text->toInt(&ok);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

std::optional<std::string> RegistryReadText(TRegScope scope, const std::string& keyPath,
                                            const std::string& name) {
    std::optional<QString> text = ReadTagged(scope, keyPath, name, kTextTag);
    return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> RegistryReadBinary(TRegScope scope, const std::string& keyPath,
                                                            const std::string& name) {
    std::optional<QString> text = ReadTagged(scope, keyPath, name, kBinaryTag);
    if (!text)
        return std::nullopt;
    QByteArray hex = text->toLatin1();
    // Checked beforehand because fromHex skips characters that are not hex digits instead of
    // failing. Nothing after the tag passes and gives an empty vector, which is how an empty value
    // reads back.
    bool allHex = std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(uchar(c)); });
    if (!allHex || hex.size() % 2 != 0)
        return std::nullopt;
    QByteArray decoded = QByteArray::fromHex(hex);
    return std::vector<std::uint8_t>(decoded.begin(), decoded.end());
}

bool RegistryWriteInteger(TRegScope scope, const std::string& keyPath, const std::string& name,
                          std::int32_t value) {
    return WriteTagged(scope, keyPath, name, kIntegerTag + QString::number(value));
}

bool RegistryWriteText(TRegScope scope, const std::string& keyPath, const std::string& name,
                       const std::string& value) {
    return WriteTagged(scope, keyPath, name, kTextTag + QString::fromStdString(value));
}

bool RegistryWriteBinary(TRegScope scope, const std::string& keyPath, const std::string& name,
                         const std::vector<std::uint8_t>& value) {
    QByteArray bytes(reinterpret_cast<const char*>(value.data()), qsizetype(value.size()));
    return WriteTagged(scope, keyPath, name, kBinaryTag + QString::fromLatin1(bytes.toHex()));
}

// Looks at the key alone, so a value of any kind counts, even one that a given typed read would
// turn down.
bool RegistryValueExists(TRegScope scope, const std::string& keyPath, const std::string& name) {
    QSettings store(QString::fromStdString(RegistryFile(scope)), QSettings::IniFormat);
    return store.contains(SettingsKey(keyPath, name));
}

bool RegistryDeleteValue(TRegScope scope, const std::string& keyPath, const std::string& name) {
    // Must come before MakePrivateForUser, which would create a missing user file.
    if (!RegistryValueExists(scope, keyPath, name))
        return false;
    const QString file = QString::fromStdString(RegistryFile(scope));
    MakePrivateForUser(scope, file);
    QSettings store(file, QSettings::IniFormat);
    store.remove(SettingsKey(keyPath, name));
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace qelm
