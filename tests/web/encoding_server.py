#!/usr/bin/env python3
"""Serves a folder on the loopback address as many static servers serve .gz files (Apache's
AddEncoding, nginx's gzip_static): marked `Content-Encoding: gzip`, so the browser unpacks them
before the page sees their bytes. Prints the port it listens on, then serves until ended.

  encoding_server.py FOLDER
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        if self.path.split("?")[0].endswith(".gz"):
            self.send_header("Content-Encoding", "gzip")
        super().end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=sys.argv[1]))
print(server.server_address[1], flush=True)
server.serve_forever()
