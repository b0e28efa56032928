#pragma once
// How a transfer of the FTP or SMTP client ended, in the terms its callers decide by.

#include <string>

namespace qelm {

enum class TNetError {
    None,
    // The host name did not resolve.
    HostNotFound,
    // Connecting, sending or receiving failed on the socket.
    Socket,
    // The server refused the user name or password.
    LoginDenied,
    // A folder or file name holds a control character and was not sent: a CR or LF in it would
    // end the command and start another one that the server runs.
    UnsafeName,
    // Anything else: a refused command, a TLS failure, a local file that cannot be read.
    Other
};

struct TNetResult {
    TNetError Error = TNetError::None;
    // The code of the server's last reply; 0 when none came.
    long ReplyCode = 0;
    // The server's last reply line without its line break.
    std::string LastReply;
    // The client's own description of the failure.
    std::string Text;

    bool Ok() const { return Error == TNetError::None; }
};

} // namespace qelm
