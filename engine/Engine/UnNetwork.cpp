/*
 * Records the engine's server requests and answers lookups from tables that a server object or a
 * test fills. Each generated Net... operation, and the two find-object requests, builds an
 * FNetRequest through FArgBuilder and MakeRequest and goes through SendWithDefault.
 * SendWithDefault marks secret arguments, keeps the log-on account and password in FNetSecret,
 * picks the result, appends the request to Requests, lets the attached FQ5NetServer see it and
 * change the result, then wipes secret texts from both copies. The world tables hold their entries
 * through unique_ptr, so pointers handed out stay valid while the vectors grow.
 */
#include "UnNetwork.h"

#include "UnParamStack.h"

#include <string>

IMPLEMENT_CLASS_FULL(UQ5NetworkHandler, UObject, 0, TEXT("Engine"), &UQ5NetworkHandler::InternalConstructor)

namespace {

// Largest byte block kept in a record (crest and emblem uploads are far smaller).
constexpr INT MaxRecordedBytes = 64 * 1024;

// Turns a request's parameters into FNetArg values, one Add overload per parameter type.
struct FArgBuilder {
    TArray<FNetArg> Args;
    // Set by the stack overload even when the stack pointer is null, so the request still says its
    // values came on a stack.
    UBOOL bStack = 0;

    void Add(INT V) { Args.AddItem(FNetArg::MakeInt(V)); }
    void Add(FLOAT V) { Args.AddItem(FNetArg::MakeFloat(V)); }
    void Add(SQWORD V) { Args.AddItem(FNetArg::MakeInt64(V)); }
    void Add(const TCHAR* V) { Args.AddItem(FNetArg::MakeString(V ? V : TEXT(""))); }
    void Add(const FString& V) { Args.AddItem(FNetArg::MakeString(*V)); }
    // Keeps the caller's pointer and a copy of at most MaxRecordedBytes bytes. For example, a
    // 100000-byte block records 65536 bytes, and ToString then shows "<bytes 65536>".
    void Add(const FNetBytes& V) {
        FNetArg A;
        A.Kind = FNetArg::NA_Bytes;
        A.Pointer = V.Data;
        if (V.Data && V.Size > 0) {
            INT N = Min(V.Size, MaxRecordedBytes);
            A.Bytes.Add(N);
            for (INT i = 0; i < N; i++) A.Bytes[i] = V.Data[i];
        }
        Args.AddItem(A);
    }
    // A stack's values in push order, read from a copy so the caller's read position and
    // error flag stay as they were.
    void Add(Q5ParamStack* Stack) {
        bStack = 1;
        if (!Stack) return;
        Q5ParamStack Copy(*Stack);
        Copy.Restart();
        for (INT i = 0; i < Copy.Num(); i++) {
            // GetKind(i) picks the typed read for the i-th value. A kind not listed here becomes a
            // default argument (integer 0), so later values keep their positions.
            switch (Copy.GetKind(i)) {
                case PK_Int: Add(Copy.Top()); break;
                case PK_Float: Add(Copy.TopFloat()); break;
                case PK_Int64: Add(Copy.TopInt64()); break;
                case PK_String: Add(Copy.TopString()); break;
                case PK_Pointer: Args.AddItem(FNetArg::MakePointer(Copy.TopPointer())); break;
                default: Args.AddItem(FNetArg()); break;
            }
        }
    }
    // The fold expression runs left to right, so the arguments keep the order of the parameters.
    template <class... A> void AddAll(const A&... Values) { (Add(Values), ...); }
};

template <class... A> FNetRequest MakeRequest(const TCHAR* Name, const A&... Values) {
    FArgBuilder B;
    B.AddAll(Values...);
    FNetRequest R;
    R.Name = Name;
    R.Args = std::move(B.Args);
    R.bStack = B.bStack;
    return R;
}

// Wraps the text in double quotes, puts a backslash before quotes and backslashes, and writes
// control characters as hex. For example, a"b followed by a newline becomes "a\"b\x0a".
FString Quote(const FString& S) {
    FString R(TEXT("\""));
    for (INT i = 0; i < S.Len(); i++) {
        TCHAR C = S[i];
        if (C == '"' || C == '\\') { R += TCHAR('\\'); R += C; }
        else if (C < 32) R += FString::Printf(TEXT("\\x%02x"), (INT)C);
        else R += C;
    }
    R += TCHAR('"');
    return R;
}

}  // namespace

// ---- FNetArg / FNetRequest --------------------------------------------------------------

FString FNetArg::ToString() const {
    // A secret string shows as "****" in quotes and any other secret as **** without them. The
    // check runs before the switch, so a wiped, empty secret text is still masked.
    if (bSecret && !(Kind == NA_Int && Int == 0)) return Kind == NA_String ? FString(TEXT("\"****\"")) : FString(TEXT("****"));
    switch (Kind) {
        case NA_Int: return FString::Printf(TEXT("%d"), Int);
        case NA_Float: return FString::Printf(TEXT("%g"), (DOUBLE)Float);
        case NA_Int64: return FString::Printf(TEXT("%I64d"), Int64);
        case NA_String: return Quote(String);
        case NA_Pointer: return Pointer ? FString(TEXT("<ptr>")) : FString(TEXT("<null>"));
        case NA_Bytes: return FString::Printf(TEXT("<bytes %d>"), Bytes.Num());
    }
    return FString();
}

FString FNetRequest::Describe() const {
    FString R = Name + TEXT("(");
    for (INT i = 0; i < Args.Num(); i++) {
        if (i) R += TEXT(", ");
        R += Args[i].ToString();
    }
    R += TEXT(")");
    return R;
}

INT FNetRequest::GetInt(INT i) const {
    return Args.IsValidIndex(i) && Args[i].Kind == FNetArg::NA_Int ? Args[i].Int : 0;
}

FLOAT FNetRequest::GetFloat(INT i) const {
    return Args.IsValidIndex(i) && Args[i].Kind == FNetArg::NA_Float ? Args[i].Float : 0.f;
}

// Widens a plain integer argument, so a value recorded as NA_Int still reads back here.
SQWORD FNetRequest::GetInt64(INT i) const {
    if (!Args.IsValidIndex(i)) return 0;
    if (Args[i].Kind == FNetArg::NA_Int64) return Args[i].Int64;
    return Args[i].Kind == FNetArg::NA_Int ? Args[i].Int : 0;
}

FString FNetRequest::GetString(INT i) const {
    return Args.IsValidIndex(i) && Args[i].Kind == FNetArg::NA_String ? Args[i].String : FString();
}

// ---- FNetSecret --------------------------------------------------------------------------

FNetSecret::FNetSecret(FNetSecret&& Other) noexcept : Chars(Other.Chars), Length(Other.Length) {
    Other.Chars = nullptr;
    Other.Length = 0;
}

FNetSecret& FNetSecret::operator=(FNetSecret&& Other) noexcept {
    if (this != &Other) {
        Wipe();
        Chars = Other.Chars;
        Length = Other.Length;
        Other.Chars = nullptr;
        Other.Length = 0;
    }
    return *this;
}

// The old text is wiped first. A null or empty text leaves the secret empty, with no buffer.
void FNetSecret::Assign(const TCHAR* Text) {
    Wipe();
    const INT N = Text ? (INT)std::char_traits<TCHAR>::length(Text) : 0;
    if (N == 0) return;
    Chars = new TCHAR[N + 1];
    for (INT i = 0; i < N; i++) Chars[i] = Text[i];
    Chars[N] = 0;
    Length = N;
}

void FNetSecret::Wipe() {
    if (Chars) {
        // Through a volatile pointer, so the stores are not dropped as dead before the free.
        volatile TCHAR* P = Chars;
        // Runs to Length inclusive, so the terminator is cleared too.
        for (INT i = 0; i <= Length; i++) P[i] = 0;
        delete[] Chars;
    }
    Chars = nullptr;
    Length = 0;
}

// ---- UQ5NetworkHandler ------------------------------------------------------------------

UQ5NetworkHandler::UQ5NetworkHandler() = default;
UQ5NetworkHandler::~UQ5NetworkHandler() = default;

INT UQ5NetworkHandler::Send(FNetRequest&& Request, DWORD SecretMask) {
    return SendWithDefault(std::move(Request), SecretMask, DefaultResult);
}

namespace {

// Overwrites the secret texts of a request (the log-on password) once the server has had
// them: the record keeps only that they were given ("****" in its description).
void NetWipeSecretTexts(FNetRequest& Request) {
    for (FNetArg& Arg : Request.Args) {
        if (!Arg.bSecret || Arg.Kind != FNetArg::NA_String) continue;
        for (INT i = 0; i < Arg.String.Len(); i++) {
            volatile TCHAR* Unit = &Arg.String[i];
            *Unit = 0;
        }
        Arg.String.Empty();
    }
}

}  // namespace

INT UQ5NetworkHandler::SendWithDefault(FNetRequest&& Request, DWORD SecretMask, INT Default) {
    // Only the first 32 arguments can be marked. For example, a mask of 2 marks argument 1 alone.
    for (INT i = 0; i < Request.Args.Num() && i < 32; i++)
        if (SecretMask & (1u << i)) Request.Args[i].bSecret = 1;
    if (Request.Name == TEXT("NetAuthLogin")) {
        // Straight from the argument, so no temporary text copy is left in freed memory.
        LastAccount.Assign(Request.Args.IsValidIndex(0) ? *Request.Args[0].String : nullptr);
        LastPassword.Assign(Request.Args.IsValidIndex(1) ? *Request.Args[1].String : nullptr);
        LastOneTimeNumber = Request.GetInt(2);
    } else if (Request.Name == TEXT("NetLogout")) {
        LastAccount.Wipe();
        LastPassword.Wipe();
        LastOneTimeNumber = 0;
    }
    // A result set with SetResult for this name wins over Default, and the server may still change
    // it below.
    const INT* Override = Results.Find(Request.Name);
    Request.Result = Override ? *Override : Default;
    // Recorded before the server sees it, so requests the server's answer causes come after.
    const INT Index = Requests.AddItem(Request);
    if (Server) {
        // The record is reached through its index after each server call because the server's own
        // requests can grow Requests and move its elements. The server sees the arguments before
        // the wipe, so secrets are still in full.
        Server->OnRequest(Requests[Index]);
        Requests[Index].Result = Server->ResultFor(Requests[Index], Requests[Index].Result);
    }
    // Both the record and the caller's request lose their secret texts. The logged description
    // below then shows only the mask.
    NetWipeSecretTexts(Requests[Index]);
    NetWipeSecretTexts(Request);
    const INT Result = Requests[Index].Result;
    if (bLogRequests) GLog->Logf(TEXT("Net: %s -> %d"), *Requests[Index].Describe(), Result);
    // The record is bounded: the oldest requests go first.
    if (Requests.Num() > 20000) Requests.Remove(0, 5000);
    return Result;
}

// Expands a parenthesized argument list into a leading comma and the list, or into nothing when
// the list is empty. For example, (A, B) becomes ", A, B", so MakeRequest receives the name alone
// or the name followed by the values.
#define NET_ARGS(...) __VA_OPT__(, ) __VA_ARGS__
#define NET_OP(Name, Params, Args, Secret) \
    INT UQ5NetworkHandler::Name Params { return Send(MakeRequest(TEXT(#Name) NET_ARGS Args), Secret); }
#include "NetRequests.inl"
#undef NET_OP
#undef NET_ARGS

INT UQ5NetworkHandler::NetFindNearestObject(FLOAT Range, INT Mode) {
    // Goes through the same path as other requests, but the fallback result is the table value
    // NearestObjectID instead of DefaultResult.
    return SendWithDefault(MakeRequest(TEXT("NetFindNearestObject"), Range, Mode), 0, NearestObjectID);
}

INT UQ5NetworkHandler::NetFindNextObject(FLOAT Range, INT Mode) {
    return SendWithDefault(MakeRequest(TEXT("NetFindNextObject"), Range, Mode), 0, NextObjectID);
}

User* UQ5NetworkHandler::NetGetUserByID(INT ObjectID) {
    // A linear scan: the first entry with the id wins.
    for (auto& U : UserTable)
        if (U->ID == ObjectID) return U.get();
    return nullptr;
}

User* UQ5NetworkHandler::NetGetUserByName(const TCHAR* Name) {
    if (!Name || !*Name) return nullptr;
    for (auto& U : UserTable)
        if (U->Name == Name) return U.get();
    return nullptr;
}

FQ5PledgeInfo* UQ5NetworkHandler::NetGetPledgeByID(INT PledgeID) {
    for (auto& P : PledgeTable)
        if (P->PledgeID == PledgeID) return P.get();
    return nullptr;
}

FQ5PetInfo* UQ5NetworkHandler::NetGetPetInfo(FQ5PetInfo* Info) {
    // The caller's record is overwritten with a copy of Pet only when bHasPet is set.
    if (!Info || !bHasPet) return nullptr;
    *Info = Pet;
    return Info;
}

UBOOL UQ5NetworkHandler::NetIsPledgeWar(INT PledgeID1, INT PledgeID2) {
    // A zero id never counts as being at war. Pairs are matched in either order.
    if (!PledgeID1 || !PledgeID2) return 0;
    for (const auto& W : PledgeWars)
        if ((W.first == PledgeID1 && W.second == PledgeID2) || (W.first == PledgeID2 && W.second == PledgeID1))
            return 1;
    return 0;
}

UBOOL UQ5NetworkHandler::NetIsSurrendered(INT PledgeID, INT SurrenderWarID) {
    for (const auto& S : Surrenders)
        if (S.first == PledgeID && S.second == SurrenderWarID) return 1;
    return 0;
}

FQ5WorldObject* UQ5NetworkHandler::NetGetObjectByID(INT ObjectID) {
    // Static objects are searched first, so on a shared id the ground item is not returned.
    if (FQ5WorldObject* Static = NetGetStaticObjectByID(ObjectID)) return Static;
    return NetGetGroundItemByID(ObjectID);
}

FQ5WorldObject* UQ5NetworkHandler::NetGetStaticObjectByID(INT ObjectID) {
    for (auto& O : StaticObjects)
        if (O->ID == ObjectID) return O.get();
    return nullptr;
}

FQ5WorldObject* UQ5NetworkHandler::NetGetGroundItemByID(INT ObjectID) {
    for (auto& O : GroundItems)
        if (O->ID == ObjectID) return O.get();
    return nullptr;
}

UTexture* UQ5NetworkHandler::NetGetPledgeCrestTextureByID(INT CrestID) {
    auto It = PledgeCrests.find(CrestID);
    return It != PledgeCrests.end() ? It->second : nullptr;
}

UTexture* UQ5NetworkHandler::NetGetAllyCrestTextureByID(INT CrestID) {
    auto It = AllyCrests.find(CrestID);
    return It != AllyCrests.end() ? It->second : nullptr;
}

// Two steps: the clan gives its crest id, and the crest map gives the texture. It is null when
// either step finds nothing.
UTexture* UQ5NetworkHandler::NetGetPledgeCrestTexture(INT PledgeID) {
    FQ5PledgeInfo* P = NetGetPledgeByID(PledgeID);
    return P ? NetGetPledgeCrestTextureByID(P->CrestID) : nullptr;
}

UTexture* UQ5NetworkHandler::NetGetAllyCrestTexture(INT PledgeID) {
    FQ5PledgeInfo* P = NetGetPledgeByID(PledgeID);
    return P ? NetGetAllyCrestTextureByID(P->AllyCrestID) : nullptr;
}

const FNetRequest* UQ5NetworkHandler::FindLastRequest(const TCHAR* Name) const {
    // Searches from the newest record back and compares names exactly.
    for (INT i = Requests.Num() - 1; i >= 0; i--)
        if (Requests[i].Name.ExactEquals(FString(Name))) return &Requests[i];
    return nullptr;
}

INT UQ5NetworkHandler::CountRequests(const TCHAR* Name) const {
    INT Count = 0;
    for (const FNetRequest& R : Requests)
        if (R.Name.ExactEquals(FString(Name))) Count++;
    return Count;
}

User* UQ5NetworkHandler::AddUser(const User& Info) {
    // An existing entry is overwritten in place, so pointers already handed out for it now show
    // the new contents.
    if (User* Existing = NetGetUserByID(Info.ID)) {
        *Existing = Info;
        return Existing;
    }
    UserTable.push_back(std::make_unique<User>(Info));
    return UserTable.back().get();
}

void UQ5NetworkHandler::RemoveUser(INT ObjectID) {
    for (size_t i = 0; i < UserTable.size(); i++)
        if (UserTable[i]->ID == ObjectID) { UserTable.erase(UserTable.begin() + i); return; }
}

FQ5PledgeInfo* UQ5NetworkHandler::AddPledge(const FQ5PledgeInfo& Info) {
    if (FQ5PledgeInfo* Existing = NetGetPledgeByID(Info.PledgeID)) {
        *Existing = Info;
        return Existing;
    }
    PledgeTable.push_back(std::make_unique<FQ5PledgeInfo>(Info));
    return PledgeTable.back().get();
}

FQ5WorldObject* UQ5NetworkHandler::AddStaticObject(const FQ5WorldObject& Info) {
    if (FQ5WorldObject* Existing = NetGetStaticObjectByID(Info.ID)) {
        *Existing = Info;
        return Existing;
    }
    StaticObjects.push_back(std::make_unique<FQ5WorldObject>(Info));
    return StaticObjects.back().get();
}

FQ5WorldObject* UQ5NetworkHandler::AddGroundItem(const FQ5WorldObject& Info) {
    if (FQ5WorldObject* Existing = NetGetGroundItemByID(Info.ID)) {
        *Existing = Info;
        return Existing;
    }
    GroundItems.push_back(std::make_unique<FQ5WorldObject>(Info));
    return GroundItems.back().get();
}

// Empties the world tables and object ids only. Requests, SetResult values, the log-on secrets,
// PlayerObjectID and the server stay as they are.
void UQ5NetworkHandler::ClearWorld() {
    UserTable.clear();
    PledgeTable.clear();
    StaticObjects.clear();
    GroundItems.clear();
    PledgeCrests.clear();
    AllyCrests.clear();
    PartyMembers.clear();
    PledgeWars.clear();
    Surrenders.clear();
    bHasPet = 0;
    Pet = FQ5PetInfo();
    NearestObjectID = NextObjectID = 0;
}
