#pragma once
// Keppa: a persistent key/value store of typed values, saved as one encrypted payload into a
// preference entry (KeppaPlayerPrefs) or a file in the data folder (KeppaPersistentPath).
// A payload that cannot be decrypted or read is reported to the error listeners as
// CorruptedFile and the store starts empty; callers never see that failure.
//
// Main thread only, except that a cloud store's download callback may run on another thread
// as long as nothing else uses that store meanwhile.

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/store/Hashtable.h"
#include "sdk/store/KeppaError.h"
#include "sdk/store/KeppaLocation.h"

namespace Orvanta {

class KeppaPlayerPrefs;
class KeppaPersistentPath;

class Keppa : public std::enable_shared_from_this<Keppa> {
public:
    using ErrorListener = std::function<void(KeppaError)>;
    using Completed = std::function<void(Keppa&)>;
    using DownloadCallback = std::function<void(std::vector<std::uint8_t>)>;
    using DownloadFunction = std::function<void(DownloadCallback)>;

    KeppaLocation location;
    Hashtable hashtable;
    std::string id;

    virtual ~Keppa() = default;
    Keppa(const Keppa&) = delete;
    Keppa& operator=(const Keppa&) = delete;

    // Inserts or replaces; the value keeps its exact type (an int is an int32).
    template <class T>
    void Set(std::string key, T value) {
        hashtable.Set(std::move(key), BoxedValue(std::move(value)));
    }
    // The default when the key is absent; otherwise the stored value, which must be exactly a
    // T (see BoxedValue::As). A value of another type throws TypeMismatchError: the default is
    // not returned then, and nothing changes.
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    template <class T>
    T Get(std::string_view key) const {
        return Get<T>(key, T{});
    }

    // Persist the table; each back-end says how.
    virtual void Save() = 0;
    virtual void SaveAsync(Completed onCompleted) = 0;

    // Decrypts and reads a payload; on any failure raises CorruptedFile and returns an empty
    // table.
    Hashtable FromDecryptedBytes(std::span<const std::uint8_t> bytes);
    // Serialises and encrypts; on any failure raises CorruptedFile and returns no bytes.
    std::vector<std::uint8_t> ToEncryptedBytes(const Hashtable& value);

    // Completed with true once a cloud store has its table; never for the other variants.
    const std::shared_future<bool>& IsCloudInitialized() const { return isCloudInitialized; }

    // The factories. A null listener is kept and skipped.
    static std::shared_ptr<KeppaPlayerPrefs> PlayerPrefs(std::string id, ErrorListener onError);
    static std::shared_ptr<KeppaPersistentPath> PersistentPath(std::string id,
                                                               ErrorListener onError);
    // A file store (location Cloud) that fills itself from a cached file, or else once from the
    // plain serialised table that OnDownload hands to its callback (at once or later, from any
    // thread, exactly once). The future is ready when the store has its table; it holds the
    // exception if opening failed.
    static std::shared_future<std::shared_ptr<Keppa>> Cloud(std::string id, ErrorListener onError,
                                                            DownloadFunction OnDownload);

protected:
    Keppa(std::string id, KeppaLocation location);

private:
    void AddErrorListener(ErrorListener action);
    // Fills the table from the payload file at path; false when there is no file (or it is
    // empty), leaving the table as it was.
    bool LoadFile(const std::string& path);
    void RaiseError(KeppaError error);
    void InitializeCloud(std::vector<std::uint8_t> bytes);
    void CompleteCloud();

    // Listeners are added only by the factories, on the opening thread; a raise from a download
    // thread only reads the list it took.
    engine::Event<KeppaError> onError;
    std::promise<bool> cloudInitialized_;
    std::shared_future<bool> isCloudInitialized;
    std::promise<std::shared_ptr<Keppa>> cloudTask_;  // released once completed
};

template <class T>
T Keppa::Get(std::string_view key, T defaultValue) const {
    const BoxedValue* value = hashtable.Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    try {
        return value->As<T>();
    } catch (const TypeMismatchError& error) {
        throw TypeMismatchError("Keppa : key \"" + std::string(key) + "\": " + error.what());
    }
}

}  // namespace Orvanta
