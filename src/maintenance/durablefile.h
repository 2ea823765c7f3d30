#pragma once
// Files that replace other files: the new file is written beside its target
// (readable by the owner only), synced to the disk, renamed over the target in
// one step, and the folder is synced, so that after a power cut the target is
// either the old file or the complete new one. Failures come back as a
// Chinese reason with the system's words after it.
#include <QString>

// The system's reason for errno `err`: a Chinese text, the system's words after it.
QString SystemReason(int err);

// fsync of a file or a folder.
bool SyncPath(const QString &path, QString *reason = nullptr);

// Writes a synced copy of src to the new file dest (mode 0600, replacing a
// leftover of that name). A folder as src is refused.
bool WriteSyncedCopy(const QString &src, const QString &dest, QString *reason = nullptr);

// Syncs `written`, renames it over target (which need not exist) and syncs
// target's folder (best effort: the rename has happened by then). On failure
// `written` is left for the caller to remove.
bool ReplaceDurably(const QString &written, const QString &target, QString *reason = nullptr);

// WriteSyncedCopy to a temporary file beside dest, then ReplaceDurably: dest
// is either the old file or the complete copy.
bool CopyFileReplacing(const QString &src, const QString &dest, QString *reason = nullptr);

// The temporary name CopyFileReplacing writes before the rename.
QString TemporaryBeside(const QString &target);
