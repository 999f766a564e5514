#pragma once

#include "services/DocumentStore.hpp"

namespace palq {

/// Keeps the documents in the data folder's database. A call takes effect when it is made; only its answer waits.
class LocalDocumentStore final : public DocumentStore {
public:
    void Get(const std::string& collection, const std::string& id,
             Callback<const CallResult&, const DocumentSnapshot&> done) override;
    void Find(DocumentQuery query, Callback<const CallResult&, const std::vector<DocumentSnapshot>&> done) override;
    void Set(const std::string& collection, const std::string& id, FieldMap fields,
             Callback<const CallResult&> done) override;
    void Add(const std::string& collection, FieldMap fields,
             Callback<const CallResult&, const std::string&> done) override;

    // The store as its keeper sees it: at once, and whatever the switchboard says.
    DocumentSnapshot ReadNow(const std::string& collection, const std::string& id) const;
    std::vector<DocumentSnapshot> FindNow(const DocumentQuery& query) const;
    void WriteNow(const std::string& collection, const std::string& id, const FieldMap& fields);

    /// Called with the collection and the id after each write by the game.
    CallbackList<const std::string&, const std::string&> Written;

private:
    CallResult Write(const std::string& collection, const std::string& id, const FieldMap& fields);
};

} // namespace palq
