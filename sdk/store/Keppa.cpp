#include "sdk/store/Keppa.h"

#include <optional>

#include "engine/crypto/Base64.h"
#include "engine/system/AtomicFile.h"
#include "engine/system/Log.h"
#include "engine/system/PreferenceStore.h"
#include "sdk/store/Encryptor.h"
#include "sdk/store/KeppaPersistentPath.h"
#include "sdk/store/KeppaPlayerPrefs.h"
#include "sdk/store/KeppaUtils.h"

namespace Orvanta {

namespace {

constexpr std::string_view kNoSaveFile = "Keppa : No save file found. Creating new one.";

std::optional<Hashtable> ReadPayload(std::span<const std::uint8_t> bytes) {
    try {
        return KeppaUtils::Deserialize(Encryptor::Decrypt(bytes));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Keppa : Unreadable payload: ") + error.what());
    }
    return std::nullopt;
}

std::vector<std::uint8_t> ReadIfAny(const std::string& path) {
    engine::AtomicFile::RemoveStaleTemporary(path);
    return KeppaUtils::ReadFromDisk(path);
}

}  // namespace

Keppa::Keppa(std::string id, KeppaLocation location)
    : location(location),
      id(std::move(id)),
      isCloudInitialized(cloudInitialized_.get_future().share()) {}

void Keppa::AddErrorListener(ErrorListener action) {
    onError.Subscribe(std::move(action));
}

void Keppa::RaiseError(KeppaError error) {
    onError.Raise(error);
}

Hashtable Keppa::FromDecryptedBytes(std::span<const std::uint8_t> bytes) {
    if (auto table = ReadPayload(bytes)) {
        return std::move(*table);
    }
    RaiseError(KeppaError::CorruptedFile);
    return {};
}

std::vector<std::uint8_t> Keppa::ToEncryptedBytes(const Hashtable& value) {
    try {
        return Encryptor::Encrypt(KeppaUtils::Serialize(value));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Keppa : Cannot save: ") + error.what());
    }
    RaiseError(KeppaError::CorruptedFile);
    return {};
}

bool Keppa::LoadFile(const std::string& path) {
    const std::string backup = KeppaUtils::GetBackupPath(path);
    engine::AtomicFile::RemoveStaleTemporary(backup);
    auto bytes = ReadIfAny(path);
    std::optional<Hashtable> table;
    if (!bytes.empty()) {
        table = ReadPayload(bytes);
    }
    if (!table) {
        // One damaged byte spoils a whole payload, so the copy a save leaves beside the file
        // stands in for it.
        auto copy = KeppaUtils::ReadFromDisk(backup);
        if (bytes.empty() && copy.empty()) {
            return false;
        }
        if (!copy.empty() && (table = ReadPayload(copy))) {
            engine::Log::Warning("Keppa : " + path +
                                 (bytes.empty() ? " is missing" : " is damaged") +
                                 "; read its backup " + backup + " instead.");
        }
    }
    if (table) {
        hashtable = std::move(*table);
    } else {
        RaiseError(KeppaError::CorruptedFile);
        hashtable = {};
    }
    return true;
}

std::shared_ptr<KeppaPlayerPrefs> Keppa::PlayerPrefs(std::string id, ErrorListener onError) {
    auto store =
        std::make_shared<KeppaPlayerPrefs>(std::move(id), KeppaLocation::PlayerPreferences);
    store->AddErrorListener(std::move(onError));
    std::string text = engine::PreferenceStore::Current().GetString(store->id, "");
    if (text.empty()) {
        engine::Log::Info(kNoSaveFile);
        return store;
    }
    // A damaged entry is a corrupt payload like any other, not a failure of the factory.
    auto bytes = engine::crypto::Base64Decode(text);
    if (!bytes) {
        engine::Log::Warning("Keppa : Unreadable payload: preference text is not Base64");
        store->RaiseError(KeppaError::CorruptedFile);
        return store;
    }
    store->hashtable = store->FromDecryptedBytes(*bytes);
    return store;
}

std::shared_ptr<KeppaPersistentPath> Keppa::PersistentPath(std::string id, ErrorListener onError) {
    auto store =
        std::make_shared<KeppaPersistentPath>(std::move(id), KeppaLocation::PersistentPath);
    store->AddErrorListener(std::move(onError));
    std::string path = KeppaUtils::GetPersistentPath(store->id);
    engine::Log::Info("Keppa : " + path);
    if (!store->LoadFile(path)) {
        engine::Log::Info(kNoSaveFile);
    }
    return store;
}

std::shared_future<std::shared_ptr<Keppa>> Keppa::Cloud(std::string id, ErrorListener onError,
                                                        DownloadFunction OnDownload) {
    auto store = std::make_shared<KeppaPersistentPath>(std::move(id), KeppaLocation::Cloud);
    store->AddErrorListener(std::move(onError));
    auto task = store->cloudTask_.get_future().share();
    try {
        if (store->LoadFile(KeppaUtils::GetPersistentPath(store->id))) {
            store->CompleteCloud();
            engine::Log::Info("Keppa : Cached file found. Hastable is set.");
        } else {
            if (OnDownload) {
                OnDownload([store](std::vector<std::uint8_t> downloaded) {
                    store->InitializeCloud(std::move(downloaded));
                });
            }
            engine::Log::Info("Keppa : No cached file found. Invoking download keppa function.");
        }
    } catch (...) {
        try {
            store->cloudTask_.set_exception(std::current_exception());
        } catch (const std::future_error&) {
            // Already completed (the download called back before the failure).
        }
    }
    return task;
}

void Keppa::InitializeCloud(std::vector<std::uint8_t> bytes) {
    // Checked first so that a second download cannot replace the table under the game's feet.
    if (isCloudInitialized.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        throw std::future_error(std::future_errc::promise_already_satisfied);
    }
    try {
        hashtable = KeppaUtils::Deserialize(bytes);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Keppa : Unreadable download: ") + error.what());
        RaiseError(KeppaError::CorruptedFile);
        hashtable = Hashtable();
    }
    engine::Log::Info(
        "Keppa : Hashtable downloaded, initialized. Please call keppa.Save() to make sure cache "
        "the keppa.");
    CompleteCloud();
}

void Keppa::CompleteCloud() {
    cloudInitialized_.set_value(true);
    cloudTask_.set_value(shared_from_this());
    // The completed task holds the store; dropping our end keeps that from being a cycle.
    std::promise<std::shared_ptr<Keppa>>().swap(cloudTask_);
}

}  // namespace Orvanta
