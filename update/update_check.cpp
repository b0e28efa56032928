/*
 * Asks the server for an update and acts on the kind of answer: it opens a page, shows a message
 * or fetches an installer. CheckForUpdate disables the window only during the request.
 * InstallUpdate asks the user first, then FetchVerified downloads the installer and its signature
 * under temporary names, and the installer gets its final name only after the signature check. It
 * is started from that name, after which EndForInstaller takes over.
 */
#include "update/update_check.h"
#include "platform/net/http_client.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "update/download_form.h"
#include "update/update_rules.h"
#include "update/update_signature.h"
#include <QApplication>
#include <QProcess>
#include <QString>
#include <filesystem>

namespace qelm {

namespace {

namespace fs = std::filesystem;

TUpdateAnswer RequestUpdateInfo(const TUpdateCheckSettings& settings) {
    THttpClient client([] { QApplication::processEvents(); });
    client.CaFile = settings.CaFile;
    std::string body;
    // A failed post gives a default-constructed answer, and the body is not looked at.
    if (!client.PostForm(settings.CheckUrl, UpdateCheckFields(settings.Version, settings.System), body).Ok())
        return {};
    return MapUpdateAnswer(body);
}

// A missing file is no error to remove, and other failures are ignored too.
void RemoveFiles(std::initializer_list<const fs::path*> files) {
    std::error_code ignored;
    for (const fs::path* file : files)
        fs::remove(*file, ignored);
}

constexpr std::int64_t MaxSignatureBytes = 64 * 1024;

enum class TFetch { Verified, NotDownloaded, Refused };

// The installer downloaded with its signature; verified, it now lies, executable for the user
// only, under `program`.
TFetch FetchVerified(TUpdateCheckHost& host, const TUpdateCheckSettings& settings, const std::string& address,
                     const fs::path& program) {
    const fs::path folder(settings.Folder);
    const fs::path part = folder / "zequpdate.part", signature = folder / "zequpdate.sig";
    // Leftovers of an earlier run, including a finished installer, go first.
    RemoveFiles({&part, &signature, &program});
    // The signature is fetched only once the installer has arrived, and checked only once both
    // have.
    const bool fetched =
        DownloadFile(host.Window(), address, part.string(), settings.CaFile, settings.MaxInstallerBytes) &&
        DownloadFile(host.Window(), address + ".sig", signature.string(), settings.CaFile, MaxSignatureBytes);
    const bool verified =
        fetched && VerifyDetachedSignature(part.string(), signature.string(), settings.KeyFile);
    std::error_code error;
    if (verified) {
        fs::rename(part, program, error);
        // The owner may read, write and execute (0700); a failure here lands in the same error and
        // removes the installer below.
        if (!error)
            fs::permissions(program, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    RemoveFiles({&part, &signature});
    if (verified && !error)
        return TFetch::Verified;
    RemoveFiles({&program});
    // A signature that does not verify gives Refused; a verified file that could not be renamed or
    // given its rights counts as NotDownloaded.
    return fetched && !verified ? TFetch::Refused : TFetch::NotDownloaded;
}

void InstallUpdate(TUpdateCheckHost& host, const TUpdateCheckSettings& settings, const std::string& address) {
    if (!host.AskYesNo(LangText(3035) + "|" + LangText(3036), true))
        return;
    const fs::path program = fs::path(settings.Folder) / "zequpdate";
    const TFetch fetch = FetchVerified(host, settings, address, program);
    // "Incorrect signature": the file came, but not from the program's maker.
    if (fetch == TFetch::Refused)
        return host.ShowError(LangText(3038) + "|" + LangText(3533));
    if (fetch == TFetch::NotDownloaded)
        return host.ShowError(LangText(3037));
    // Started as it is, with no arguments: never through a shell or the desktop's opener.
    if (QProcess::startDetached(QString::fromStdString(program.string()), {}))
        return host.EndForInstaller();
    // The installer stays on disk after a failed start, and the message names its path.
    host.ShowError(LangText(3038) + "||" + LangText(3056) + ":|" + LabelLiteral(program.string()));
}

} // namespace

void CheckForUpdate(TUpdateCheckHost& host, const TUpdateCheckSettings& settings) {
    host.SetWindowEnabled(false);
    TUpdateAnswer answer;
    try {
        answer = RequestUpdateInfo(settings);
    } catch (...) {
        // Without this an exception from the request would leave the window disabled.
        host.SetWindowEnabled(true);
        throw;
    }
    host.SetWindowEnabled(true);
    switch (answer.Kind) {
    case TUpdateAnswer::uaUnknown:
        return host.OpenLink(UpdatePageAddress(settings.PageUrl, settings.LangId, settings.Version));
    case TUpdateAnswer::uaNone:
        return host.ShowError(LangText(3034));
    case TUpdateAnswer::uaPage:
        if (!answer.Text.empty())
            host.OpenLink(answer.Text);
        return;
    case TUpdateAnswer::uaInstaller:
        return InstallUpdate(host, settings, answer.Text);
    }
}

} // namespace qelm
