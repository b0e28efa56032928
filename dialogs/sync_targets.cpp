/*
 * Keeps the folder and FTP target lists as small XML files and converts them both ways. Loading
 * turns the windows-1252 bytes into UTF-8, parses them and reads each matching child of the root
 * into an entry. Saving builds a document, turns its UTF-8 text back into windows-1252 and hands
 * it to an atomic write that checks the result. Names are matched in any letter case and missing
 * children fall back to a default, so reading is lenient while writing has one fixed form.
 */
#include "dialogs/sync_targets.h"
#include "platform/rtl/strings.h"
#include "platform/system/special_folders.h"
#include "startup/code_pages.h"
#include "startup/credential_cipher.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

namespace qelm {

namespace {

constexpr int FileCodePage = 1252;
// Has to begin with CheckedStart, or StartsWithDeclaration would refuse every file written here.
constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
// What a good write begins with.
constexpr std::string_view CheckedStart = "<?xml version=\"1.0\"";

std::string ReadWholeFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    // A file that cannot be opened reads as empty, which LoadItems turns into an empty list.
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

// The first child of that name, whatever the letter case.
pugi::xml_node ChildNoCase(const pugi::xml_node& item, const char* name) {
    for (pugi::xml_node child : item.children())
        if (child.type() == pugi::node_element && SameText(child.name(), name))
            return child;
    return {};
}

std::string TextOf(const pugi::xml_node& item, const char* name) {
    // pugixml gives an empty string for the value of a null node, so a missing child reads like an
    // empty one.
    return ChildNoCase(item, name).child_value();
}

int IntOf(const pugi::xml_node& item, const char* name) {
    return StrToIntDef(TextOf(item, name), 0);
}

// False needs a text that begins with F or N in either case, as in "False" or "no"; anything else
// is true, a missing child and "0" included.
bool FlagOf(const pugi::xml_node& item, const char* name) {
    const std::string text = TextOf(item, name);
    const char first = text.empty() ? 0 : char(std::toupper(static_cast<unsigned char>(text[0])));
    if (first == 'F' || first == 'N')
        return false;
    return true;
}

// The items of the file's root, whatever the letter case of their names.
template <class TEntry>
std::vector<TEntry> LoadItems(const std::string& fileName, const char* itemName,
                              const std::function<TEntry(const pugi::xml_node&)>& read) {
    // The text is UTF-8 from here on while its declaration still names windows-1252, so the parser
    // is told the encoding outright.
    const std::string text = AnsiToUtf8CP(ReadWholeFile(fileName), FileCodePage);
    pugi::xml_document document;
    std::vector<TEntry> entries;
    // A parse error gives no entries at all, even where the text before it was whole.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return entries;
    for (pugi::xml_node item : document.document_element().children())
        if (item.type() == pugi::node_element && SameText(item.name(), itemName))
            entries.push_back(read(item));
    return entries;
}

void AddChild(pugi::xml_node& item, const char* name, const std::string& value) {
    item.append_child(name).text().set(value.c_str());
}

const char* FlagText(bool value) {
    return value ? "True" : "False";
}

// The length of the UTF-8 sequence that begins with the byte.
std::size_t SequenceLength(unsigned char lead) {
    // Continuation bytes, 0x80 to 0xBF, count as length 1, so a caller stepping by this length
    // moves on even through malformed text.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

unsigned CodePointOf(std::string_view sequence) {
    static constexpr unsigned char LeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The mask, picked by length, strips the marker bits of the lead byte. Capital omega, CE A9,
    // gives 0x0E, then 0x0E << 6 | 0x29 = 0x3A9. The sequence must hold one to four bytes.
    unsigned value = static_cast<unsigned char>(sequence[0]) & LeadMasks[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        value = value << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return value;
}

// UTF-8 XML into windows-1252; a character that code page lacks becomes a character reference.
std::string ToFileCodePage(std::string_view utf8) {
    std::string result;
    for (std::size_t i = 0; i < utf8.size();) {
        // Cut to what is left, so a sequence broken off at the end is not read past it.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view sequence = utf8.substr(i, length);
        i += length;
        const std::string single = Utf8ToAnsiCP(sequence, FileCodePage);
        // A character fits the code page when it survives the way there and back. The euro sign
        // does and becomes one byte; omega does not and becomes a reference to 0x3A9, which the
        // parser resolves on loading.
        if (length == 1 || AnsiToUtf8CP(single, FileCodePage) == sequence) {
            result += length == 1 ? std::string(sequence) : single;
            continue;
        }
        char reference[16];
        std::snprintf(reference, sizeof reference, "&#x%X;", CodePointOf(sequence));
        result += reference;
    }
    return result;
}

std::string DocumentText(const pugi::xml_document& document) {
    std::ostringstream out;
    // The declaration is left out here because the return below puts its own, naming windows-1252,
    // in front.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::string(Declaration) + ToFileCodePage(out.str());
}

template <class TEntry>
std::string ItemsText(const std::vector<TEntry>& entries, const char* name,
                      const std::function<void(pugi::xml_node&, const TEntry&)>& write) {
    pugi::xml_document document;
    // Root and items carry the same name, so a Dir root holds Dir items; an empty list still gives
    // a root and loads as an empty list again.
    pugi::xml_node root = document.append_child(name);
    for (const TEntry& entry : entries) {
        pugi::xml_node item = root.append_child(name);
        write(item, entry);
    }
    return DocumentText(document);
}

bool StartsWithDeclaration(const std::string& writtenFile) {
    std::ifstream in(writtenFile, std::ios::binary);
    std::string start(CheckedStart.size(), '\0');
    // A file shorter than the expected start fails the read and so the check.
    return in.read(start.data(), std::streamsize(start.size())) && start == CheckedStart;
}

// Nothing when the system names no data folder, rather than a file in the working folder.
std::string TargetsFile(const char* name) {
    const std::string folder = SyncSettingsFolder();
    return folder.empty() ? std::string() : folder + name;
}

bool SaveText(const std::string& fileName, const std::string& text) {
    if (fileName.empty())
        return false;
    ForceDirectories(ExtractFilePath(fileName));
    return WriteTargetsFile(fileName, text);
}

} // namespace

std::string SyncSettingsFolder() {
    const std::string data = UserDataFolder();
    return data.empty() ? std::string() : data + "Software/Qelm/";
}

std::string DirTargetsFile() {
    return TargetsFile("zeqdirset.dat");
}

std::string FtpTargetsFile() {
    return TargetsFile("zeqftpset.dat");
}

std::vector<TDirEntry> LoadDirTargets(const std::string& fileName) {
    return LoadItems<TDirEntry>(fileName, "Dir", [](const pugi::xml_node& item) {
        TDirEntry entry;
        entry.Name = TextOf(item, "name");
        entry.Path = TextOf(item, "path");
        entry.Mode = std::uint8_t(IntOf(item, "type"));
        entry.CMOnly = FlagOf(item, "cnm");
        return entry;
    });
}

std::vector<TFtpEntry> LoadFtpTargets(const std::string& fileName) {
    return LoadItems<TFtpEntry>(fileName, "Ftp", [](const pugi::xml_node& item) {
        TFtpEntry entry;
        entry.Name = TextOf(item, "name");
        entry.Server = TextOf(item, "server");
        entry.Port = IntOf(item, "port");
        entry.Path = TextOf(item, "path");
        entry.User = TextOf(item, "user");
        entry.Password = DecodeSyncPassword(TextOf(item, "pass"));
        entry.Mode = std::uint8_t(IntOf(item, "type"));
        entry.CMOnly = FlagOf(item, "cnm");
        entry.DeleteAfterDownload = FlagOf(item, "del");
        return entry;
    });
}

std::string DirTargetsText(const std::vector<TDirEntry>& entries) {
    return ItemsText<TDirEntry>(entries, "Dir", [](pugi::xml_node& item, const TDirEntry& entry) {
        AddChild(item, "name", entry.Name);
        AddChild(item, "path", entry.Path);
        AddChild(item, "type", std::to_string(entry.Mode));
        AddChild(item, "cnm", FlagText(entry.CMOnly));
    });
}

std::string FtpTargetsText(const std::vector<TFtpEntry>& entries) {
    return ItemsText<TFtpEntry>(entries, "Ftp", [](pugi::xml_node& item, const TFtpEntry& entry) {
        AddChild(item, "name", entry.Name);
        AddChild(item, "server", entry.Server);
        AddChild(item, "port", std::to_string(entry.Port));
        AddChild(item, "path", entry.Path);
        AddChild(item, "user", entry.User);
        AddChild(item, "pass", EncodeSyncPassword(entry.Password));
        AddChild(item, "type", std::to_string(entry.Mode));
        AddChild(item, "cnm", FlagText(entry.CMOnly));
        AddChild(item, "del", FlagText(entry.DeleteAfterDownload));
    });
}

bool SaveDirTargets(const std::string& fileName, const std::vector<TDirEntry>& entries) {
    return SaveText(fileName, DirTargetsText(entries));
}

bool SaveFtpTargets(const std::string& fileName, const std::vector<TFtpEntry>& entries) {
    return SaveText(fileName, FtpTargetsText(entries));
}

bool WriteTargetsFile(const std::string& fileName, std::string_view bytes, const TWrittenFileCheck& check) {
    // An empty check selects the default one. Each try writes the whole text anew, and mode 0600
    // leaves the file to its owner alone, as it may hold enciphered passwords.
    const TWrittenFileCheck used = check ? check : TWrittenFileCheck(StartsWithDeclaration);
    for (int attempt = 0; attempt < 3; ++attempt)
        if (WriteFileAtomic(fileName, bytes, 0600, used))
            return true;
    return false;
}

std::string EncodeSyncPassword(std::string_view password) {
    return password.empty() ? std::string() : EncryptToHex(password);
}

std::string DecodeSyncPassword(std::string_view hex) {
    // Upper-cased first, so lower-case digits in the file read the same.
    return DecryptFromHex(UpperCase(hex));
}

std::string SyncModeCaption(std::uint8_t mode) {
    static constexpr int Texts[] = {3041, 3080, 3081};
    // Modes come from the file without a range check; 3 and above give an empty caption.
    return mode < std::size(Texts) ? LangText(Texts[mode]) : std::string();
}

} // namespace qelm
