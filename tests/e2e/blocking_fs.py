"""A folder whose one file never answers a read, like /proc/kmsg when the
kernel has nothing to say: a FUSE file system served by a process of its
own, so that a program that reads the file hangs until the folder goes.

    with BlockingFolder() as folder:
        ...  # folder.path holds "kmsg" (and "picture.bmp", which reads fine)

Run as a script, this serves the file system on the folder given."""

import errno
import os
import stat
import subprocess
import sys
import tempfile
import time


class BlockingFolder:
    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="tintlet-blocking-")
        self._server = subprocess.Popen([sys.executable, os.path.abspath(__file__), self.path],
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 10
        while not os.path.ismount(self.path):
            if self._server.poll() is not None or time.monotonic() > deadline:
                output = self._server.stdout.read().decode(errors="replace") if self._server.poll() is not None else ""
                self.close()
                raise RuntimeError(f"cannot mount the blocking folder: {output.strip()}")
            time.sleep(0.05)

    def close(self):
        # Let go of the readers first, then take the folder away; a lazy
        # unmount does not wait for a reader still inside the file system.
        with open(self.path + ".released", "w"):
            pass
        if os.path.ismount(self.path):
            subprocess.run(["umount", "-l", self.path], check=False)
        try:
            self._server.wait(10)
        except subprocess.TimeoutExpired:
            self._server.kill()
            self._server.wait()
        self._server.stdout.close()
        os.rmdir(self.path)
        os.remove(self.path + ".released")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def serve(mountpoint):
    import fusepy

    # The file system's own main thread stays inside the FUSE loop, where no
    # signal handler of ours would run; readers are let go by a file that
    # appears next to the folder, or after two minutes at the latest.
    released = mountpoint + ".released"
    deadline = time.monotonic() + 120
    now = time.time()
    files = {"/kmsg": (0o400, b""), "/picture.bmp": (0o644, b"BM")}

    class Blocking(fusepy.Operations):
        def getattr(self, path, fh=None):
            if path == "/":
                return {"st_mode": stat.S_IFDIR | 0o755, "st_nlink": 2, "st_atime": now, "st_mtime": now,
                        "st_ctime": now}
            if path not in files:
                raise fusepy.FuseOSError(errno.ENOENT)
            mode, content = files[path]
            # Like the files of /proc: a size of 0 whatever a read gives.
            return {"st_mode": stat.S_IFREG | mode, "st_nlink": 1, "st_size": len(content), "st_atime": now,
                    "st_mtime": now, "st_ctime": now}

        def readdir(self, path, fh):
            return [".", ".."] + [name[1:] for name in files]

        def open(self, path, flags):
            return 0

        def read(self, path, size, offset, fh):
            if path == "/kmsg":
                while not os.path.exists(released) and time.monotonic() < deadline:
                    time.sleep(0.05)
                raise fusepy.FuseOSError(errno.EINTR)
            return files[path][1][offset:offset + size]

    # direct_io keeps the kernel from answering reads out of its cache.
    fusepy.FUSE(Blocking(), mountpoint, foreground=True, nothreads=False, direct_io=True)


if __name__ == "__main__":
    serve(sys.argv[1])
