#!/usr/bin/python3
"""A loopback SMTP server for the tests on port 25 of one 127.x address: every message goes into
a Maildir. It can answer every RCPT with a fixed reply, ask for AUTH and offer STARTTLS.
Prints "ready" once it listens, then serves until it is killed."""
import argparse
import signal
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.handlers import Mailbox
from aiosmtpd.smtp import AuthResult


class Handler(Mailbox):
    def __init__(self, maildir, rcpt_reply):
        super().__init__(maildir)
        self.rcpt_reply = rcpt_reply

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.rcpt_reply:
            return self.rcpt_reply
        envelope.rcpt_tos.append(address)
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", required=True)
    parser.add_argument("--maildir", required=True)
    parser.add_argument("--rcpt-reply")
    parser.add_argument("--auth", help="name:password")
    parser.add_argument("--tlscert")
    parser.add_argument("--tlskey")
    args = parser.parse_args()

    options = {}
    if args.auth:
        name, password = args.auth.split(":", 1)

        def authenticator(server, session, envelope, mechanism, auth_data):
            # Not "handled": a refusal is answered with aiosmtpd's own 535.
            return AuthResult(success=auth_data.login == name.encode() and
                              auth_data.password == password.encode(), handled=False)

        options.update(authenticator=authenticator, auth_require_tls=False)
    if args.tlscert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.tlscert, args.tlskey)
        options.update(tls_context=context)
    controller = Controller(Handler(args.maildir, args.rcpt_reply), hostname=args.host, port=25,
                            **options)
    controller.start()
    print("ready", flush=True)
    signal.sigwait({signal.SIGTERM, signal.SIGINT})
    controller.stop()


if __name__ == "__main__":
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT})
    sys.exit(main())
