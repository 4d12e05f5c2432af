#pragma once

#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

// While it lives, SQLite's files are on a disk in trouble, as no test could mount one without privileges: a write that
// would take a file beyond `room` bytes fails with `error`, ENOSPC for a full disk and EIO for a failing one. Without
// `opens`, no file opens either, as when the disk has gone. The rest of the program writes as usual.
class FailingDisk {
 public:
  explicit FailingDisk(off_t room, int error = ENOSPC, bool opens = true) {
    s_Room = room;
    s_Error = error;
    Replace("write", &Write);
    Replace("pwrite", &PositionedWrite);
    Replace("pwrite64", &PositionedWrite);
    if (!opens) Replace("open", &Open);
  }
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk() {
    // Nothing in its place gives each call back its own.
    for (const char* call : {"write", "pwrite", "pwrite64", "open"}) Vfs()->xSetSystemCall(Vfs(), call, nullptr);
  }

 private:
  static sqlite3_vfs* Vfs() { return sqlite3_vfs_find("unix"); }

  template <class Call>
  static void Replace(const char* name, Call* call) {
    Vfs()->xSetSystemCall(Vfs(), name, reinterpret_cast<sqlite3_syscall_ptr>(call));
  }

  static bool Fits(off_t offset, size_t count) {
    if (offset + static_cast<off_t>(count) <= s_Room) return true;
    errno = s_Error;
    return false;
  }

  static ssize_t Write(int file, const void* bytes, size_t count) {
    return Fits(lseek(file, 0, SEEK_CUR), count) ? write(file, bytes, count) : -1;
  }

  static ssize_t PositionedWrite(int file, const void* bytes, size_t count, off_t offset) {
    return Fits(offset, count) ? pwrite(file, bytes, count, offset) : -1;
  }

  static int Open(const char*, int, ...) {
    errno = EIO;
    return -1;
  }

  static inline off_t s_Room = 0;
  static inline int s_Error = ENOSPC;
};
