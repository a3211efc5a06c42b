"""A throw-away certificate authority for the development servers in tools/.

make_certificates(state, ca_name) makes, once, a CA and a certificate for 127.0.0.1 and localhost signed
by it, in the folder `state`, and returns the paths of the CA, the certificate and its key. The game is
pointed at the CA with --sdk-config ("caBundle"), so it still verifies every certificate.
"""

import os
import subprocess


def make_certificates(state, ca_name):
    ca, cert, key = (os.path.join(state, name) for name in ("ca.pem", "server.pem", "server.key"))
    if all(os.path.exists(p) for p in (ca, cert, key)):
        return ca, cert, key

    def run(*args):
        subprocess.run(["openssl", *args], cwd=state, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "365", "-subj", "/CN=" + ca_name,
        "-keyout", "ca.key", "-out", "ca.pem")
    run("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", "server.key", "-out", "server.csr")
    with open(os.path.join(state, "ext.cnf"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "365",
        "-extfile", "ext.cnf", "-out", "server.pem")
    return ca, cert, key
