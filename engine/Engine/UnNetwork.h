// UQ5NetworkHandler: the engine's network handler. The interface never touches the wire:
// every server request ends in one Net... operation here (NetRequests.inl lists them, each
// taking the values the request passes, in its order, and returning an int, nonzero for
// "accepted"). Each call is recorded as an FNetRequest {name, arguments} (Requests), written
// to the log with secrets masked ("****"), and handed to the attached server object
// (FQ5NetServer), which sees the arguments in full. Requests that come with a parameter
// stack record the stack's values, in push order, as their arguments.
//
// The result of a request is DefaultResult (1) unless SetResult gave one for its name, and
// the server may change it (FQ5NetServer::ResultFor). The log-on's account and password are
// kept (FNetSecret) for the read-backs until the next log-on or NetLogout; the recorded
// request itself keeps no secret text once the server has seen it. Lookups (NetGetUserByID and the
// others) answer from tables that the server or a test fills; they are not recorded.
//
// The party-member positions (PartyMembers) are kept here, by member id, as the network
// layer receives them.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Core.h"
#include "User.h"

class Q5ParamStack;
class UTexture;

// A secret text (a password read back from the handler) that its holder owns: it cannot be
// copied by accident or turned into an FString, and its characters are overwritten with
// zeros when it is cleared, replaced, moved from or destroyed, so no stray copy stays in
// freed memory. Whoever needs it keeps it only while its sequence runs.
class ENGINE_API FNetSecret {
public:
    FNetSecret() = default;
    explicit FNetSecret(const TCHAR* Text) { Assign(Text); }
    FNetSecret(const FNetSecret&) = delete;
    FNetSecret& operator=(const FNetSecret&) = delete;
    FNetSecret(FNetSecret&& Other) noexcept;
    FNetSecret& operator=(FNetSecret&& Other) noexcept;
    ~FNetSecret() { Wipe(); }

    void Assign(const TCHAR* Text);
    // A second owned copy, on purpose.
    FNetSecret Clone() const { return FNetSecret(Get()); }
    // Overwrites the characters and empties the text.
    void Wipe();
    // The text, "" when empty; valid until the secret changes.
    const TCHAR* Get() const { return Chars ? Chars : TEXT(""); }
    INT Len() const { return Length; }
    UBOOL IsEmpty() const { return Length == 0; }

private:
    TCHAR* Chars = nullptr;  // Length + 1 units, owned
    INT Length = 0;
};

// One argument of a recorded request.
struct ENGINE_API FNetArg {
    enum EKind : BYTE { NA_Int, NA_Float, NA_Int64, NA_String, NA_Pointer, NA_Bytes };
    EKind Kind = NA_Int;
    INT Int = 0;
    FLOAT Float = 0.f;
    SQWORD Int64 = 0;
    FString String;
    const void* Pointer = nullptr;
    TArray<BYTE> Bytes;
    UBOOL bSecret = 0;  // shown as "****" in log lines

    static FNetArg MakeInt(INT V) { FNetArg A; A.Kind = NA_Int; A.Int = V; return A; }
    static FNetArg MakeFloat(FLOAT V) { FNetArg A; A.Kind = NA_Float; A.Float = V; return A; }
    static FNetArg MakeInt64(SQWORD V) { FNetArg A; A.Kind = NA_Int64; A.Int64 = V; return A; }
    static FNetArg MakeString(const TCHAR* V) { FNetArg A; A.Kind = NA_String; A.String = V; return A; }
    static FNetArg MakePointer(const void* V) { FNetArg A; A.Kind = NA_Pointer; A.Pointer = V; return A; }

    // 12, 1.5, 1234567890123, "text", <ptr>, <bytes 16>; a secret shows "****" (an integer
    // secret of 0 stays 0: nothing was given).
    FString ToString() const;
};

// A byte block passed to a request (crest and emblem uploads).
struct FNetBytes {
    const BYTE* Data = nullptr;
    INT Size = 0;
};

struct ENGINE_API FNetRequest {
    FString Name;          // "NetAuthLogin"
    TArray<FNetArg> Args;  // in the order passed (a stack's values in push order)
    UBOOL bStack = 0;      // the values came on a parameter stack
    INT Result = 0;        // what the handler returned

    // "NetAuthLogin("user", "****", 0)"; secrets masked.
    FString Describe() const;
    // Typed reads for tests and the server; 0 / empty when out of range or another kind.
    INT GetInt(INT i) const;
    FLOAT GetFloat(INT i) const;
    SQWORD GetInt64(INT i) const;
    FString GetString(INT i) const;
};

// The other end of the handler: the host's simulated game server, or a test's recorder.
class ENGINE_API FQ5NetServer {
public:
    virtual ~FQ5NetServer() = default;
    virtual void OnRequest(const FNetRequest& Request) = 0;
    // The request's result; Proposed is the handler's own (DefaultResult or SetResult).
    virtual INT ResultFor(const FNetRequest& Request, INT Proposed) { return Proposed; }
};

class ENGINE_API UQ5NetworkHandler : public UObject {
    DECLARE_CLASS(UQ5NetworkHandler, UObject, 0, Engine)
public:
    UQ5NetworkHandler();
    ~UQ5NetworkHandler() override;

    // ---- Requests ----
#define NET_OP(Name, Params, Args, Secret) virtual INT Name Params;
#include "NetRequests.inl"
#undef NET_OP

    // Nearest object within Range of the player (Mode as the caller gives it), and the next
    // one after the current target: an object id, 0 for none. Recorded like requests; the
    // answer is NearestObjectID / NextObjectID unless the server says otherwise.
    virtual INT NetFindNearestObject(FLOAT Range, INT Mode);
    virtual INT NetFindNextObject(FLOAT Range, INT Mode);

    // ---- Lookups (not recorded) ----
    virtual User* NetGetUserByID(INT ObjectID);
    virtual User* NetGetUserByName(const TCHAR* Name);  // case ignored
    virtual FQ5PledgeInfo* NetGetPledgeByID(INT PledgeID);
    // Fills the caller's record with the pet's and returns it; null (record unchanged)
    // without a pet.
    virtual FQ5PetInfo* NetGetPetInfo(FQ5PetInfo* Info);
    virtual FQ5WorldObject* NetGetStaticObjectByID(INT ObjectID);
    virtual FQ5WorldObject* NetGetGroundItemByID(INT ObjectID);
    virtual UTexture* NetGetPledgeCrestTextureByID(INT CrestID);
    virtual UTexture* NetGetAllyCrestTextureByID(INT CrestID);
    virtual UTexture* NetGetPledgeCrestTexture(INT PledgeID);  // the clan's crest
    virtual UTexture* NetGetAllyCrestTexture(INT PledgeID);    // the clan's alliance crest
    // What the last log-on sent, read back for a sequence that logs on again. Each read-back
    // is the caller's own copy, wiped when the caller lets it go; the handler's copy is
    // wiped by the next log-on and by log-out. Read-backs are not recorded or logged.
    virtual FNetSecret NetGetAccount() { return LastAccount.Clone(); }
    virtual FNetSecret NetGetPassword() { return LastPassword.Clone(); }
    virtual INT NetGetOneTimeNumber() { return LastOneTimeNumber; }

    // ---- Clan relations (queried, not recorded) ----
    // Whether the two clans are at war with each other (either order).
    virtual UBOOL NetIsPledgeWar(INT PledgeID1, INT PledgeID2);
    // Whether the clan has surrendered in the war with that id.
    virtual UBOOL NetIsSurrendered(INT PledgeID, INT SurrenderWarID);
    // Any world object by id: a static object, else an item on the ground; null when none.
    virtual FQ5WorldObject* NetGetObjectByID(INT ObjectID);

    // ---- The server ----
    void SetServer(FQ5NetServer* InServer) { Server = InServer; }
    FQ5NetServer* GetServer() const { return Server; }

    // Records, logs and passes on a request built elsewhere; returns its result.
    INT Send(FNetRequest&& Request, DWORD SecretMask = 0);

    // ---- The record ----
    TArray<FNetRequest> Requests;
    UBOOL bLogRequests = 1;
    INT DefaultResult = 1;
    void ClearRequests() { Requests.Empty(); }
    // The newest request of that name, null when none.
    const FNetRequest* FindLastRequest(const TCHAR* Name) const;
    INT CountRequests(const TCHAR* Name) const;
    // Result for every later request of that name (until ClearResults).
    void SetResult(const TCHAR* Name, INT Result) { Results.Set(FString(Name), Result); }
    void ClearResults() { Results.Empty(); }

    // ---- World tables ----
    User* AddUser(const User& Info);  // replaces one of the same id
    void RemoveUser(INT ObjectID);
    FQ5PledgeInfo* AddPledge(const FQ5PledgeInfo& Info);
    FQ5WorldObject* AddStaticObject(const FQ5WorldObject& Info);
    FQ5WorldObject* AddGroundItem(const FQ5WorldObject& Info);
    void ClearWorld();
    void AddPledgeWar(INT PledgeID1, INT PledgeID2) { PledgeWars.push_back({PledgeID1, PledgeID2}); }
    void AddSurrender(INT PledgeID, INT SurrenderWarID) { Surrenders.push_back({PledgeID, SurrenderWarID}); }
    FQ5PetInfo Pet;
    UBOOL bHasPet = 0;
    std::map<INT, UTexture*> PledgeCrests;  // crest id -> texture
    std::map<INT, UTexture*> AllyCrests;
    std::map<INT, PartyInfo> PartyMembers;  // member id -> position
    INT NearestObjectID = 0;
    INT PlayerObjectID = 0;  // the player's own character (the move request names it)
    INT NextObjectID = 0;

private:
    INT SendWithDefault(FNetRequest&& Request, DWORD SecretMask, INT Default);
    FQ5NetServer* Server = nullptr;
    TMap<FString, INT> Results;
    FNetSecret LastAccount;
    FNetSecret LastPassword;
    INT LastOneTimeNumber = 0;
    std::vector<std::pair<INT, INT>> PledgeWars;
    std::vector<std::pair<INT, INT>> Surrenders;
    std::vector<std::unique_ptr<User>> UserTable;
    std::vector<std::unique_ptr<FQ5PledgeInfo>> PledgeTable;
    std::vector<std::unique_ptr<FQ5WorldObject>> StaticObjects;
    std::vector<std::unique_ptr<FQ5WorldObject>> GroundItems;
};
