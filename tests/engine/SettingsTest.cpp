/*
 * Tests a settings store, an SQLite file with a key file beside it, by harming the files, failing
 * the disk and killing the writer, and then opening the folder again. Values are set in a plain or
 * a secure section and reach the file on Commit, or when the store is closed, reopened or set
 * aside. A file that cannot be used is renamed with a reason and a number, and a new one takes its
 * place. One store at a time holds a folder, so looking at it with another needs a Close or a
 * copy.
 */
#include "engine/platform/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Random.h"
#include "support/FailingDisk.h"
#include "support/RunSql.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Opening = engine::SettingsStore::Opening;

// The folder is declared first: both paths are built from it, and the store, being destroyed
// before it, lets go of the files while the folder still exists.
class SettingsTest : public testing::Test {
 protected:
  SettingsTest() { store.Open(folder.Path()); }

  void Reopen() { store.Open(folder.Path()); }
  std::string Bytes(const fs::path& path) const { return Files::Read(path).value(); }

  Files::TemporaryFolder folder;
  const fs::path file = folder.Path() / "settings-local.db";
  const fs::path key = folder.Path() / "settings.key";
  engine::SettingsStore store;
};

TEST_F(SettingsTest, KeepsTypedValuesApartBySectionAndServer) {
  store.secure.Set("Stage", -7);
  store.secure.Set("Timer", 0.1f);
  store.secure.Set("Nickname", "베단 the bold");
  store.secure.Set("Gone", true);
  store.plain.Set("Stage", "");
  store.Commit();
  // Not committed: opening the settings of the other server has to save the deletion, or "Gone"
  // would still be there below.
  store.secure.Delete("Gone");
  store.Open(folder.Path(), "other");
  EXPECT_FALSE(store.secure.Has("Stage"));

  Reopen();
  EXPECT_EQ(store.secure.Int("Stage"), -7);
  EXPECT_EQ(store.secure.Float("Timer"), 0.1f);
  EXPECT_EQ(store.secure.Text("Nickname"), "베단 the bold");
  EXPECT_EQ(store.secure.Int("Gone", 5), 5);
  // An empty text is a stored value and not an absent one, but asked for as a number it gives the
  // fallback.
  EXPECT_EQ(store.plain.Text("Stage", "absent"), "");
  EXPECT_EQ(store.plain.Int("Stage", 3), 3);
  EXPECT_THAT(Bytes(file), Not(HasSubstr("the bold")));
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  store.DeleteAll();
  Reopen();
  EXPECT_FALSE(store.secure.Has("Stage") || store.plain.Has("Stage"));
}

TEST_F(SettingsTest, SetsAsideWhatItCannotRead) {
  // The harms are a file that is no database, a length that is no whole number of SQLite pages,
  // two changed bytes at the end (just "sp" is written, so the length stays), a spoilt key and a
  // missing key. The last two leave the file itself whole, yet its secure values are lost, so it
  // is set aside too.
  const std::function<void()> harms[] = {
      [&] { Files::Write(file, std::string(5000, '?')); },
      [&] { fs::resize_file(file, 4200); },
      [&] { Files::Write(file, Bytes(file).replace(fs::file_size(file) - 2, 2, "spoilt", 2)); },
      [&] { Files::Write(key, "short"); },
      [&] { fs::remove(key); },
  };
  int count = 0;
  for (const auto& harm : harms) {
    store.secure.Set("Dia", 120);
    store.Close();
    harm();
    // Read before reopening, since the store then renames the file. The number grows with each
    // round, from .damaged-1 to .damaged-5.
    const std::string damaged = Bytes(file);
    const std::string kept = file.string() + ".damaged-" + std::to_string(++count);

    Reopen();
    ASSERT_THAT(store.Trouble(), HasSubstr(kept));
    EXPECT_EQ(Bytes(kept), damaged);
    EXPECT_FALSE(store.secure.Has("Dia"));
  }
}

TEST_F(SettingsTest, LosesNothingToAFullDisk) {
  store.secure.Set("Dia", 1);
  ASSERT_TRUE(store.Commit());

  store.secure.Set("Dia", 2);
  // Far more than the 64 KiB that the disk will still take, so the commit fails part of the way.
  store.plain.Set("Large", std::string(200'000, 'x'));
  bool saved = true;
  {
    const FailingDisk full(64 * 1024);
    saved = store.Commit();
    // Nor is the file set aside without the latest changes.
    EXPECT_EQ(store.SetAside("account-not-found"), std::nullopt);
  }
  EXPECT_FALSE(saved);
  EXPECT_THAT(store.Trouble(), HasSubstr("the disk is full"));

  // The store still holds its own folder, so a copy shows what a crash at this point would leave:
  // the value of the last good commit.
  const Files::TemporaryFolder copy;
  fs::copy(folder.Path(), copy.Path());
  engine::SettingsStore asItWas;
  asItWas.Open(copy.Path());
  EXPECT_EQ(asItWas.secure.Int("Dia"), 1);

  // A failed commit keeps its changes, so trying again with room on the disk writes them.
  EXPECT_TRUE(store.Commit());
  Reopen();
  EXPECT_EQ(store.secure.Int("Dia"), 2);
}

// The player can free some space, so the game tells them to.
TEST_F(SettingsTest, AFullDiskAtTheOpeningIsToldApart) {
  // The order matters: the folder is made before the disk fills, and FailingDisk, declared last,
  // is gone before the folder is removed.
  const Files::TemporaryFolder fresh;
  engine::SettingsStore other;
  const FailingDisk full(0);
  try {
    other.Open(fresh.Path());
    ADD_FAILURE() << "the store opened";
  } catch (const engine::UnwritableSettings& failure) {
    EXPECT_EQ(failure.error, ENOSPC) << failure.what();
    EXPECT_THAT(failure.what(), HasSubstr("the disk is full"));
  }
}

TEST_F(SettingsTest, BlamesAFullDiskOnlyWhenTheDiskIsFull) {
  store.plain.Set("Large", std::string(200'000, 'x'));
  {
    // The same shortage of bytes, but with EIO as the error: the message must follow the error and
    // not the mere fact that a write failed.
    const FailingDisk failing(64 * 1024, EIO);
    EXPECT_FALSE(store.Commit());
  }
  EXPECT_THAT(store.Trouble(), AllOf(HasSubstr("disk I/O error"), Not(HasSubstr("full"))));
}

TEST_F(SettingsTest, SavesToAFileOfALaterLayoutAndMovesOutOfOneThatTakesNothing) {
  // The added column has a default, so rows can be inserted without naming it and the file stays
  // in use. The trigger aborts each insert, so the file can be read but not written to, and its
  // values move to a new one.
  const struct {
    const char* change;
    Opening opened;
  } layouts[] = {
      {"ALTER TABLE settings ADD COLUMN written INTEGER DEFAULT 0", Opening::Whole},
      {"CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'not ours'); END",
       Opening::Unwritable},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.change);
    store.secure.Set("AccountUID", "guest-7");
    store.Close();
    RunSql(file, layout.change);
    const std::string before = Bytes(file);

    Reopen();
    EXPECT_EQ(store.Opened(), layout.opened);
    EXPECT_EQ(store.secure.Text("AccountUID"), "guest-7");
    store.plain.Set("Stage", 2);
    EXPECT_TRUE(store.Commit());
    Reopen();
    EXPECT_EQ(store.Opened(), Opening::Whole);
    EXPECT_EQ(store.secure.Text("AccountUID"), "guest-7");
    EXPECT_EQ(store.plain.Int("Stage"), 2);

    const fs::path kept = file.string() + ".unwritable-1";
    EXPECT_EQ(fs::exists(kept), layout.opened == Opening::Unwritable);
    if (fs::exists(kept)) {
      // Compared outside EXPECT_EQ, which would print both files when they differ.
      EXPECT_TRUE(Bytes(kept) == before) << "the file that was set aside has changed";
    }
  }
}

TEST_F(SettingsTest, SetsItselfAsideToBeBroughtBack) {
  store.secure.Set("AccountUID", "guest-7");
  store.Commit();
  // Not committed: SetAside has to save it first, as the 40 at the end shows.
  store.plain.Set("Stage", 40);
  const fs::path kept = file.string() + ".account-not-found-1";
  EXPECT_EQ(store.SetAside("account-not-found"), kept);
  EXPECT_FALSE(store.secure.Has("AccountUID") || store.plain.Has("Stage"));
  store.plain.Set("Stage", 1);

  // The new file is let go before the old one is put over it. The secure value can be read
  // afterwards because setting the file aside left the key as it was.
  store.Close();
  fs::rename(kept, file);
  Reopen();
  EXPECT_EQ(store.secure.Text("AccountUID"), "guest-7");
  EXPECT_EQ(store.plain.Int("Stage"), 40);
}

// The key cannot be set aside as damaged, since somebody put that there, and a new key would lose the settings.
TEST_F(SettingsTest, SaysWhatIsWrongWithAKeyThatIsNoFile) {
  // Reading the key without looking at its kind would wait for a writer at the pipe and find no
  // end in the device.
  const std::pair<const char*, std::function<void()>> keys[] = {
      {"a folder", [&] { fs::create_directory(key); }},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(key.c_str(), 0600), 0); }},
      {"a device", [&] { fs::create_symlink("/dev/zero", key); }},
  };
  store.Close();
  for (const auto& [what, make] : keys) {
    SCOPED_TRACE(what);
    // Clears what the round before put there, or the real key in the first round.
    fs::remove_all(key);
    make();
    EXPECT_THAT([&] { Reopen(); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(key.string()), HasSubstr(what))));
    EXPECT_FALSE(fs::is_regular_file(key) || fs::exists(key.string() + ".damaged-1"));
  }
}

// When the journal cannot follow the file, or no new file can be started, the file goes back and stays in use.
TEST_F(SettingsTest, SetsNothingAsideWhenItCannotStartAfresh) {
  const fs::path kept = file.string() + ".account-not-found-1";
  // The folder has something in it, so a rename cannot put the journal in its place. The first
  // obstacle places nothing, as the full disk alone prevents a new file.
  const std::pair<const char*, std::function<void()>> obstacles[] = {
      {"no new file", [] {}},
      {"a folder where the journal would go", [&] { fs::create_directories(fs::path(kept.string() + "-wal") / "in"); }},
  };
  int stage = 0;
  for (const auto& [obstacle, place] : obstacles) {
    SCOPED_TRACE(obstacle);
    store.plain.Set("Stage", ++stage);
    // With nothing left to save, the refusal below comes from the setting aside itself and not
    // from unsaved changes.
    ASSERT_TRUE(store.Commit());
    place();
    {
      const FailingDisk full(0);
      EXPECT_EQ(store.SetAside("account-not-found"), std::nullopt);
    }
    EXPECT_THAT(store.Trouble(), HasSubstr("cannot be set aside"));
    // Asks for regular files, because in the second round a folder bears the journal's name.
    EXPECT_FALSE(fs::is_regular_file(kept) || fs::is_regular_file(kept.string() + "-wal"));
    EXPECT_EQ(store.plain.Int("Stage"), stage);
    store.secure.Set("AccountUID", obstacle);
    EXPECT_TRUE(store.Commit());
    Reopen();
    EXPECT_EQ(store.Opened(), Opening::Whole);
    EXPECT_EQ(std::tuple(store.plain.Int("Stage"), store.secure.Text("AccountUID")), std::tuple(stage, obstacle));
  }
}

// Going back can fail as well, as when the disk goes, but what is said is what went wrong first.
TEST_F(SettingsTest, NamesTheFirstObstacleWhenItCannotGoBack) {
  store.plain.Set("Stage", 3);
  ASSERT_TRUE(store.Commit());
  const fs::path keptJournal = file.string() + ".account-not-found-1-wal";
  fs::create_directories(keptJournal / "in");
  {
    const FailingDisk gone(0, EIO, false);
    EXPECT_EQ(store.SetAside("account-not-found"), std::nullopt);
  }
  EXPECT_THAT(store.Trouble(), HasSubstr(keptJournal.string()));
  store.Close();
  Reopen();
  EXPECT_EQ(store.plain.Int("Stage"), 3);
}

TEST_F(SettingsTest, RefusesASecondCopyOnTheFolder) {
  engine::SettingsStore second;
  // Another server makes no difference, as the hold is on the folder.
  EXPECT_THAT([&] { second.Open(folder.Path(), "other"); },
              testing::ThrowsMessage<engine::SettingsInUse>(HasSubstr("already running")));
  store.Close();
  EXPECT_NO_THROW(second.Open(folder.Path()));
}

// Commits frames without end, and reports each to the pipe once it is committed.
[[noreturn]] void WriteFrames(const fs::path& folder, int pipe) {
  // Both sections get the same number in one commit, so they must agree after a kill. The filler
  // varies between 20,000 and 20,099 letters, so the row keeps changing its size.
  engine::SettingsStore store;
  store.Open(folder);
  for (int frame = store.plain.Int("Frame") + 1;; ++frame) {
    store.plain.Set("Frame", frame);
    store.plain.Set("Filler", std::string(20'000 + frame % 100, 'x'));
    store.secure.Set("Frame", frame);
    // The report follows the commit, so a number in the pipe means that the frame must be in the
    // file. _exit skips the exit handlers that the child inherited from the test.
    if (!store.Commit() || write(pipe, &frame, sizeof frame) < 0) _exit(1);
  }
}

TEST_F(SettingsTest, ReopensWithEveryCommittedFrameAfterBeingKilled) {
  Random random(1);
  int committed = 0;
  for (int round = 0; round < 25; ++round) {
    // Closed before the fork, as an SQLite connection must not be carried into a child and the
    // writer needs the folder for itself.
    store.Close();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) WriteFrames(folder.Path(), ends[1]);
    // The loop that drains the pipe ends when no writing end is open any more, so the test has to
    // give up its own or wait for ever.
    close(ends[1]);
    // Every other writer may be killed while it is still opening the file.
    if (round % 2 == 0) {
      EXPECT_GT(read(ends[0], &committed, sizeof committed), 0);
    }
    usleep(random.Next(20'000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(ends[0], &committed, sizeof committed) > 0) continue;
    close(ends[0]);

    Reopen();
    ASSERT_EQ(store.Trouble(), "");
    // The file may be ahead of the reports: a writer killed between the commit of frame 8 and its
    // report leaves 7 in committed and 8 in the file. A round without a report keeps the older
    // number, which still holds as a lower bound.
    ASSERT_GE(store.plain.Int("Frame"), committed);
    ASSERT_EQ(store.secure.Int("Frame"), store.plain.Int("Frame"));
  }
}

}  // namespace
