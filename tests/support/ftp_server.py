#!/usr/bin/python3
"""A loopback FTP server for the tests: prints its port, then serves until it is killed.

Every command received goes into the log file, one name a line, so tests can tell what a client
sent (for example that no USER followed a failed TLS set-up)."""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", action="append", default=[],
                        help="name:password:permissions")
    parser.add_argument("--perm", action="append", default=[],
                        help="name:folder below the root:permissions")
    parser.add_argument("--certfile")
    parser.add_argument("--log", required=True)
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    for user in args.user:
        name, password, perm = user.split(":", 2)
        authorizer.add_user(name, password, args.root, perm=perm)
    for override in args.perm:
        name, folder, perm = override.split(":", 2)
        path = os.path.join(args.root, folder)
        os.makedirs(path, exist_ok=True)
        authorizer.override_perm(name, path, perm, recursive=True)

    base = TLS_FTPHandler if args.certfile else FTPHandler

    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            with open(args.log, "a") as log:
                log.write(cmd + "\n")
            return super().pre_process_command(line, cmd, arg)

    Handler.authorizer = authorizer
    # A refused login answers at once, not after pyftpdlib's default pause.
    Handler.auth_failed_timeout = 0.01
    if args.certfile:
        Handler.certfile = args.certfile
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
