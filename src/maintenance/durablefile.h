#pragma once
// Files that replace other files: the new file is written beside its target
// (readable by the owner only), synced to the disk, renamed over the target in
// one step, and the folder is synced, so that after a power cut the target is
// either the old file or the complete new one. Failures come back as a
// Chinese reason with the system's words after it.
#include "maintenance/workprogress.h"

#include <QString>
#include <functional>

// The system's reason for errno `err`: a Chinese text, the system's words after it.
QString SystemReason(int err);

// fsync of a file or a folder.
bool SyncPath(const QString &path, QString *reason = nullptr);

// Told the path of every SyncPath, in order (tests watch the order of the
// syncs with it); empty in the program.
void SetSyncObserver(std::function<void(const QString &path)> observer);

// Creates the folder with every missing level above it, and syncs the parent
// of each level it created, so that the new folder survives a power cut. True
// when the folder exists afterwards; onlyLastLevel refuses to create more
// than the folder itself.
bool MakeFolderDurably(const QString &folder, QString *reason = nullptr, bool onlyLastLevel = false);

// True when both files hold the same bytes (read side by side).
bool SameBytes(const QString &a, const QString &b, QString *reason = nullptr, const ProgressSpan &progress = {});

// Writes a synced copy of src to the new file dest (mode 0600, replacing a
// leftover of that name). A folder as src is refused.
bool WriteSyncedCopy(const QString &src, const QString &dest, QString *reason = nullptr,
                     const ProgressSpan &progress = {});

// Syncs `written`, renames it over target (which need not exist) and syncs
// target's folder (best effort: the rename has happened by then). On failure
// `written` is left for the caller to remove.
bool ReplaceDurably(const QString &written, const QString &target, QString *reason = nullptr);

// WriteSyncedCopy to a temporary file beside dest, then ReplaceDurably: dest
// is either the old file or the complete copy.
bool CopyFileReplacing(const QString &src, const QString &dest, QString *reason = nullptr);

// The temporary name CopyFileReplacing writes before the rename.
QString TemporaryBeside(const QString &target);
