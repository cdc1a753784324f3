// The console's game events, as the network layer (and the host's simulated server) calls
// them, with numbers at the ends of their fields, onto every hand-built game window of the
// in-game root, painted after each few events. The sample game data is loaded, so items,
// hennas, zones and zone maps are known.
//
// The input is a list of events, each one byte (the event, modulo the table below) followed
// by its values. A number is one byte: below 0xE0 it picks one of the extremes below (byte
// modulo their count), from 0xE0 on the next four bytes (eight for a 64-bit number) are taken
// as they stand. A text is a length byte (modulo 24) and that many bytes as characters. A
// parameter stack is a count byte (modulo 40) and that many cells, each an integer, a text, a
// 64-bit integer or a float by its first byte.
//
// Every event must leave the module running: no fault, no overflow or division the sanitizers
// see, no hang.
#include "EngineGlobals.h"
#include "EventMatchRecords.h"
#include "FuzzConsoleWorld.h"
#include "GameData.h"
#include "ItemRecords.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <type_traits>

namespace {

// The main loop stops after 96 events or at the input's end, whichever comes first, so a 4096-byte
// input of one-byte events cannot run 4096 handlers.
constexpr INT FuzzEventsMost = 96;     // events read from one input
// With 8, the main loop paints after the events counted 7, 15, 23 and so on (Events % 8 == 7), and
// once more after the loop.
constexpr INT FuzzEventsPerFrame = 8;  // events between two painted frames

// Thirty-two integers. Int() indexes them with its byte modulo 32, so each of the 224 bytes below
// 0xE0 reaches one, and every entry is reached by seven bytes. For example, byte 0x21 (33) gives
// index 1, the value 1.
const INT GFuzzInts[] = {0,         1,          -1,         2,        7,         50,       100,       101,
                         255,       326,        1000,       65535,    65536,     46341,    -46341,    1 << 24,
                         -(1 << 24), 100000000, 2000000000, 2100000000, 1 << 30, INT_MAX,  INT_MAX - 1, INT_MIN,
                         INT_MIN + 1, -100,     -2,         20000000, 131072,    262144,   -131072,   -262144};
// Fourteen 64-bit values, each reached by sixteen of the 224 table bytes. The 32-bit limits are
// here too, so 64-bit fields also meet them.
const SQWORD GFuzzInt64s[] = {0, 1, -1, LLONG_MAX, LLONG_MIN, LLONG_MAX - 1, LLONG_MIN + 1, INT_MAX, INT_MIN,
                              1LL << 32, 1LL << 62, -(1LL << 62), 100, 1000000000000LL};
// Sixteen floats, each reached by fourteen table bytes. The infinities and NaN can reach every
// float an event reads, from positions to the radar value and the zone scale.
const FLOAT GFuzzFloats[] = {0.f, 1.f, -1.f, 0.5f, 1e30f, -1e30f, 2147483648.f, -2147483904.f, 131072.f, 262144.f,
                             45000.f, 245000.f, -10000.f, INFINITY, -INFINITY, NAN};

// The input, read front to back; past its end every read gives 0.
struct FFuzzIn {
    const BYTE* Data;
    size_t Size;
    // Index of the next byte. It never passes Size, because Byte() advances it only while bytes
    // remain.
    size_t At = 0;
    // Only the main loop checks this, between events. An event whose values run past the end still
    // completes, and each missing byte reads as 0, which picks each table's first entry and a text
    // length of 0.
    bool AtEnd() const { return At >= Size; }
    BYTE Byte() { return At < Size ? Data[At++] : 0; }
    // Assembles sizeof(T) bytes little-endian, shifting through the unsigned type so that a byte
    // moved into the sign bit is defined. For an INT, the bytes 01 00 00 80 give 0x80000001, which
    // is INT_MIN + 1.
    template <class T> T Raw() {
        T V = 0;
        for (size_t i = 0; i < sizeof(T); i++) V = (T)((std::make_unsigned_t<T>)V | (std::make_unsigned_t<T>)Byte() << (8 * i));
        return V;
    }
    // Reads one byte, or five. A selector of 0xE0 or above is followed by a raw value, so E5 10 00
    // 00 00 reads 16.
    INT Int() {
        const BYTE B = Byte();
        return B < 0xE0 ? GFuzzInts[B % (sizeof(GFuzzInts) / sizeof(GFuzzInts[0]))] : Raw<INT>();
    }
    // The same rule, but with eight raw bytes after the selector: nine bytes in all.
    SQWORD Int64() {
        const BYTE B = Byte();
        return B < 0xE0 ? GFuzzInt64s[B % (sizeof(GFuzzInt64s) / sizeof(GFuzzInt64s[0]))] : Raw<SQWORD>();
    }
    FLOAT Float() {
        const BYTE B = Byte();
        if (B < 0xE0) return GFuzzFloats[B % (sizeof(GFuzzFloats) / sizeof(GFuzzFloats[0]))];
        // The raw bits are copied into the float with memcpy, so any pattern, NaN payloads and
        // denormals included, arrives as it stands.
        const DWORD Bits = Raw<DWORD>();
        FLOAT F;
        memcpy(&F, &Bits, sizeof(F));
        return F;
    }
    FString Text() {
        // Gives 0 to 23 characters; a length byte of 0x1A (26) gives 2.
        const INT Len = Byte() % 24;
        FString Out;
        for (INT i = 0; i < Len; i++) {
            const TCHAR C = (TCHAR)Byte();
            // A NUL would end the engine string early, so it becomes 'x' and the text keeps its
            // full length.
            Out += C ? C : (TCHAR)'x';
        }
        return Out;
    }
    void Stack(Q5ParamStack& S) {
        // Gives 0 to 39 cells. The kind byte splits its range: 0x00-0xBF an integer (three in
        // four), 0xC0-0xE7 a text, 0xE8-0xF3 a 64-bit integer, 0xF4-0xFF a float. Each cell costs
        // its kind byte plus its value's bytes.
        const INT Cells = Byte() % 40;
        for (INT i = 0; i < Cells; i++) {
            const BYTE Kind = Byte();
            if (Kind < 0xC0) S.PushInt(Int());
            else if (Kind < 0xE8) S.PushString(*Text());
            else if (Kind < 0xF4) S.PushInt64(Int64());
            else S.PushFloat(Float());
        }
    }
    FQ5ItemRecord Item() {
        FQ5ItemRecord R;
        // A known class most of the time (adena, potions, arms, hennas' dyes), else any.
        const BYTE Pick = Byte();
        static const INT Known[] = {57, 1, 2, 3, 10, 11, 20, 21, 24, 30, 140, 141, 142};
        // Picks below 0xC0 choose one of the thirteen known classes. From 0xC0 on, Int() reads a
        // further byte, and perhaps four more, so the class can be any extreme or raw value.
        R.ClassID = Pick < 0xC0 ? Known[Pick % (sizeof(Known) / sizeof(Known[0]))] : Int();
        // The remaining fields follow in this fixed order. The SWORD and WORD casts wrap wide
        // picks; for example, 65536 becomes 0.
        R.Kind = (SWORD)Int();
        R.ServerID = Int();
        R.Count = Int();
        R.Price = Int();
        R.BodyPart = Int();
        R.ExtraValue1 = (WORD)Int();
        R.Equipped = (SWORD)Int();
        R.Enchant = Int();
        R.ExtraValue2 = Int();
        R.StoreValue = Int();
        R.SlotValue = Int();
        return R;
    }
};

typedef UQ5ConsoleWnd FC;
// A member pointer to a console handler that takes a parameter stack, so one table entry can name
// each stack event.
typedef void (FC::*FStackEvent)(Q5ParamStack*);

// The stack events of the game (the log-on road's are left to its own targets).
const FStackEvent GFuzzStackEvents[] = {
    &FC::ReceiveRestartPoint, &FC::ShowQuestMark, &FC::PartyAddMemberPacket, &FC::PartyUpdateMemberPacket,
    &FC::PartyDeleteMemberPacket, &FC::ReceivePartySpelled, &FC::ReceivePetStatus, &FC::SetStatusListA,
    &FC::SetStatusListB, &FC::SetStatusListC, &FC::OnOlympiadUserInfo, &FC::OnOlympiadSpelledInfo,
    &FC::AskJoinPartyEvent, &FC::PledgePowerEvent, &FC::AddPledgeMember, &FC::ReceiveSiegeCastleInfo,
    &FC::AddSiegeAttacker, &FC::AddSiegeDefender, &FC::ReceiveSSQStatus, &FC::OnSSQPreWinners,
    &FC::OnSSQMainEvent, &FC::ReceiveSSQSealList, &FC::OnHeroList, &FC::OnSendManorList, &FC::OnShowSeedInfo,
    &FC::OnShowCropInfo, &FC::OnShowManorDefaultInfo, &FC::OnShowSeedSetting, &FC::OnShowCropSetting,
    &FC::OnShowSellCropList, &FC::OnShowProcureCropDetail, &FC::ShowTrainWnd, &FC::ReceiveSkillTrainInfo,
    &FC::ReceiveSkillAcquireInfo, &FC::PCCafeEventEvent, &FC::SetShopWindowValues, &FC::AddDeliverCharacter,
    &FC::OpenRecipeManufactureEvent, &FC::OnExMultiPartyCommandChannelInfo, &FC::AddCommandChannelMember,
    &FC::OnExSetMpccRouting, &FC::ShowTownMap, &FC::ShowEventMatchPanelEvent, &FC::UpdateEventMatchPanelEvent,
    &FC::SkillListPacket, &FC::GMViewAddSkill, &FC::GMViewAddSkillShort, &FC::ReceiveNotice,
    &FC::IgnoreNpcHtmlPacket, &FC::IgnoreItemPacket, &FC::OnExShowAdventurerGuideBook,
    &FC::ReceiveAskJoinPledge, &FC::AskStartPledgeWarEvent, &FC::AskStopPledgeWarEvent, &FC::AskJoinAllyEvent,
    &FC::OnExAskJoinMPCC, &FC::OnExAskJoinPartyRoom,
};
// The divisor for the handler pick in case 0. It follows the table's length as entries are added.
constexpr INT FuzzStackEventCount = (INT)(sizeof(GFuzzStackEvents) / sizeof(GFuzzStackEvents[0]));

// Case 1 picks one of these four by its byte modulo 4. FuzzBlankState is also the state each input
// starts in.
const TCHAR* const GFuzzStates[] = {TEXT("GamingState"), TEXT("OlympiadObserverState"), TEXT("BroadcastObserverState"),
                                    TEXT("FuzzBlankState")};

// Returns null when there is no engine. Cases 7, 11 and 12 then break before reading their values,
// so the next event starts at the following byte.
UQ5NetworkHandler* FuzzNet(FFuzzConsoleWorld& World) { return World.Engine ? World.Engine->NetworkHandler : nullptr; }

void FuzzLoadGameData(FFuzzConsoleWorld& World) {
    FFuzzConsoleWorld::FFuzzFolder In(World);
    // The sample game's data, as the content build leaves it beside the fuzz build's programs,
    // else the source tree's.
    char Exe[4096];
    // readlink does not terminate its result, hence the room kept for one byte and the terminator
    // written below. On failure it returns -1, and the source tree's folder stays.
    const ssize_t N = readlink("/proc/self/exe", Exe, sizeof(Exe) - 1);
    std::string Folder = VELPANE_SOURCE_CONTENT_DIR "/GameData";
    if (N > 0) {
        Exe[N] = 0;
        const std::string Built = std::filesystem::path(Exe).parent_path().string() + "/../content/GameData";
        if (std::filesystem::exists(Built)) Folder = Built;
    }
    GQ5GameData.Load(*appFromUTF8(Folder.c_str()));
}

// The events that empty what the windows were filled with, so that each input starts alike.
void FuzzEmptyWindows(UQ5ConsoleWnd* C, UQ5NetworkHandler* Net) {
    // Runs before each input's events. The console calls come first; then the handler's pet, party
    // and request state is reset.
    C->OnOlympiadMatchEnd();
    C->ClearSSQMainEvent();
    C->ClearPetWnd();
    C->HidePetWndsEvent();
    C->ReceiveItemList(0);
    C->ShowGMInventoryWnd(0, 0);
    C->OnEventMatchTeamInfoEnd();
    // The network handler may be null; its pet, party members and queued requests are reset only
    // when it exists.
    if (Net) {
        Net->bHasPet = 0;
        Net->Pet = FQ5PetInfo();
        Net->PartyMembers.clear();
        Net->ClearRequests();
    }
}

// A character record with the input's numbers.
User FuzzUser(FFuzzIn& In, INT ID) {
    // Fields are read in the order they are written: each comma operator finishes the assignment
    // on its left before the one on its right reads. So a given input always fills the same fields
    // from the same bytes.
    User U;
    U.ID = ID;
    U.Name = TEXT("Fuzz");
    U.Level = In.Int(), U.Exp = In.Int64();
    U.HP = In.Int(), U.MaxHP = In.Int(), U.MP = In.Int(), U.MaxMP = In.Int(), U.CP = In.Int(), U.MaxCP = In.Int();
    U.SP = In.Int(), U.Weight = In.Int(), U.MaxWeight = In.Int(), U.ItemLimit = (SWORD)In.Int();
    U.CraftValue = In.Int(), U.CriminalRate = In.Int(), U.Fame = (SWORD)In.Int();
    // Stats and Speeds take one Int() per element, so their lengths fix how many bytes a record
    // consumes.
    for (INT& S : U.Stats) S = In.Int();
    for (INT& S : U.Speeds) S = In.Int();
    U.X = In.Float(), U.Y = In.Float(), U.Z = In.Float();
    return U;
}

// Reads one event byte, then that event's own values. Each case consumes exactly what it reads, so
// the next event starts where this one ended.
void FuzzEvent(FFuzzConsoleWorld& World, FFuzzIn& In) {
    UQ5ConsoleWnd* C = World.Console;
    UQ5NetworkHandler* Net = FuzzNet(World);
    const BYTE Event = In.Byte();
    // Modulo 52 yields 0 to 51. Cases cover 0 to 50 and default takes 51, so byte 0x67 (103)
    // reaches the default and byte 0x34 (52) reaches case 0.
    switch (Event % 52) {
        case 0: {
            Q5ParamStack S(64);
            In.Stack(S);
            (C->*GFuzzStackEvents[In.Byte() % FuzzStackEventCount])(&S);
            break;
        }
        case 1: World.Console->SetUIState(GFuzzStates[In.Byte() % (sizeof(GFuzzStates) / sizeof(GFuzzStates[0]))]); break;
        case 2: {
            // A game window of the table shown, whatever event would show it.
            ZCConsole* Root = World.Console->GetInGameConsole();
            // If the root or the window is null, nothing is shown. Any index below CWND_Count is
            // tried.
            if (ZCWnd* Wnd = Root ? Root->GetWnd(In.Byte() % CWND_Count) : nullptr) Wnd->ShowWindow();
            break;
        }
        case 3: C->OnOlympiadMode(In.Int()); break;
        case 4: {
            Q5ParamStack S(16);
            // The first cell is 1 to 3; an integer, a name and five integers follow, eight cells
            // in all.
            S.PushInt(1 + In.Byte() % 3);
            S.PushInt(In.Int());
            S.PushString(*In.Text());
            for (INT i = 0; i < 5; i++) S.PushInt(In.Int());
            C->OnOlympiadUserInfo(&S);
            break;
        }
        case 5: {
            Q5ParamStack S(32);
            for (INT i = 0; i < 16; i++) S.PushInt(In.Int());
            C->ReceiveSSQStatus(&S);
            break;
        }
        case 6: {
            Q5ParamStack S(32);
            for (INT i = 0; i < 3; i++) S.PushInt(In.Int());
            // Gives 0 to 3 seals. The count pushed matches the four integers per seal that follow,
            // so byte 6 gives 2 seals and 8 more integers.
            const INT Seals = In.Byte() % 4;
            S.PushInt(Seals);
            for (INT i = 0; i < 4 * Seals; i++) S.PushInt(In.Int());
            C->ReceiveSSQSealList(&S);
            break;
        }
        case 7: {
            if (!Net) break;
            FQ5PetInfo& P = Net->Pet;
            Net->bHasPet = 1;
            // Kind is only 1 or 2. The other values are any integers, so levels, experience bounds
            // and maxima may contradict each other.
            P.ID = In.Int(), P.Kind = 1 + In.Byte() % 2, P.Level = In.Int();
            P.Exp = In.Int64(), P.MinExp = In.Int64(), P.MaxExp = In.Int64();
            P.HP = In.Int(), P.MaxHP = In.Int(), P.MP = In.Int(), P.MaxMP = In.Int();
            P.Fed = In.Int(), P.MaxFed = In.Int(), P.Weight = In.Int(), P.MaxWeight = In.Int();
            P.Value84 = In.Int();
            for (INT& D : P.Details) D = In.Int();
            P.Name = In.Text();
            break;
        }
        case 8: C->ShowPetWndEvent(In.Int()); break;
        case 9: C->ShowPetStatusWnd(In.Int()); break;
        case 10: {
            // Values for one call are read into locals first, because C++ leaves the order in
            // which a call's arguments are evaluated unspecified. Only the last argument is read
            // inside the call, which keeps the byte order fixed.
            const INT A = In.Int();
            C->SetSummonTime(A, In.Int());
            break;
        }
        case 11: {
            if (!Net) break;
            // The player's own record.
            User U = FuzzUser(In, Net->PlayerObjectID = 1);
            Net->AddUser(U);
            break;
        }
        case 12: {
            if (!Net) break;
            PartyInfo P;
            P.ID = In.Int();
            P.X = In.Float(), P.Y = In.Float(), P.Z = In.Float();
            Net->PartyMembers[P.ID] = P;
            break;
        }
        // The low bit chooses 0 or 1; FuzzEmptyWindows passes 0 before every input.
        case 13: C->ReceiveItemList(In.Byte() & 1); break;
        case 14: C->AddInventoryItem(In.Item()); break;
        case 15: {
            const INT Kind = 1 + In.Byte() % 3;
            C->UpdateInventoryItem(Kind, In.Item());
            break;
        }
        case 16: {
            const INT Limit = In.Int();
            // The window is opened with 1 and any limit; FuzzEmptyWindows closes it with 0, 0
            // before each input.
            C->ShowGMInventoryWnd(1, Limit);
            break;
        }
        case 17: C->AddGMInventoryItem(In.Item()); break;
        case 18: {
            const FQ5ItemRecord R = In.Item();
            const INT Owner = In.Int();
            C->OnPrivateBuyStoreVisitItem(R, Owner, In.Int());
            break;
        }
        case 19: {
            const FQ5ItemRecord A = In.Item(), B = In.Item();
            const INT Owner = In.Int();
            C->OnPrivateBuyStoreSetupItem(A, B, Owner, In.Int());
            break;
        }
        case 20: {
            // One declaration with several declarators: the initializers run left to right, so
            // Owner takes the first value read.
            const INT Owner = In.Int(), Package = In.Int(), Adena = In.Int();
            if (In.Byte() & 1) C->OnPrivateSellStoreVisit(Owner, Package, Adena);
            else C->OnPrivateSellStoreSetup(Owner, Package, Adena);
            break;
        }
        case 21:
            if (In.Byte() & 1) {
                C->OnPrivateSellStoreVisitItem(In.Item());
            } else {
                // The owner's own row and the row the store already lists.
                const FQ5ItemRecord Own = In.Item();
                // Own is read first, then the already listed row inside the call.
                C->OnPrivateSellStoreSetupItem(Own, In.Item());
            }
            break;
        case 22: {
            const INT Adena = In.Int();
            if (In.Byte() & 1) C->ShowShopBuyList(Adena, In.Int());
            else C->ShowShopSellList(Adena, In.Int());
            break;
        }
        case 23:
            if (In.Byte() & 1) C->AddShopSecondListItem(In.Item());
            else C->AddShopFirstListItem(In.Item());
            break;
        case 24: {
            const INT Adena = In.Int();
            C->ShowManorSeedList(Adena, In.Int());
            break;
        }
        case 25: C->AddManorSeedItem(In.Item()); break;
        case 26: {
            const INT Type = In.Int();
            C->ShowWarehouseDeposit(Type, In.Int());
            break;
        }
        case 27: C->AddStoreFirstListItem(In.Item()); break;
        case 28: C->ReceiveTradeStart(In.Int()); break;
        case 29:
            // Three trade lists share one item layout; this byte picks which list gets the item.
            switch (In.Byte() % 3) {
                case 0: C->AddTradeStartItem(In.Item()); break;
                case 1: C->AddTradeOwnItem(In.Item()); break;
                default: C->AddTradeOtherItem(In.Item()); break;
            }
            break;
        case 30: {
            FQ5HennaInfoRecord R;
            // Henna ids are 1 to 4; the dye and stat values are any.
            R.HennaID = 1 + In.Byte() % 4;
            R.DyeClassID = In.Int(), R.DyeValue1 = In.Int(), R.DyeValue2 = In.Int(), R.Amount = In.Int();
            for (INT& S : R.Stats) S = In.Int();
            if (In.Byte() & 1) C->OpenHennaDrawInfo(R);
            else C->OpenHennaRemoveInfo(R);
            break;
        }
        case 31: {
            FQ5EventMatchStart Start;
            // Mode takes a raw byte, unlike the table-picked integers.
            Start.MatchID = In.Int(), Start.Mode = In.Byte(), Start.TeamName1 = In.Text(), Start.TeamName2 = In.Text();
            C->OnEventMatchObserver(Start);
            const INT Match = In.Int(), Score = In.Int();
            C->OnEventMatchScore(Match, Score, In.Int());
            break;
        }
        case 32: {
            const INT Match = In.Int();
            const BYTE Team = In.Byte();
            C->OnEventMatchTeamInfoStart(Match, Team, In.Int());
            // Gives 0 to 9 members between the start and end calls, so the team is closed before
            // the event returns.
            const INT Members = In.Byte() % 10;
            for (INT i = 0; i < Members; i++) {
                FQ5EventMatchMember M;
                M.Index = In.Int(), M.ObjectID = In.Int(), M.Name = In.Text();
                for (INT& V : M.Values) V = In.Int();
                C->OnEventMatchTeamInfo(M);
            }
            C->OnEventMatchTeamInfoEnd();
            break;
        }
        case 33: {
            FQ5EventMatchUserInfo U;
            U.ObjectID = In.Int(), U.Name = In.Text();
            for (INT& V : U.Values) V = In.Int();
            C->OnEventMatchUserInfo(U);
            break;
        }
        case 34: {
            const INT HP = In.Int(), Time = In.Int();
            if (In.Byte() & 1) {
                C->StartFishingEvent(HP, Time, 0);
            } else {
                const INT Warning = In.Int(), Hint = In.Int(), Step = In.Int(), Number = In.Int();
                C->FishingStepEvent(HP, Time, Warning, Hint, Step, Number, In.Int());
            }
            break;
        }
        case 35: {
            const INT Object = In.Int();
            C->UpdateCrafterGauge(Object, In.Int());
            break;
        }
        case 36: {
            // The minimap is shown with any integer before a radar target arrives with five more.
            C->ShowMinimapWnd(In.Int());
            const INT Type = In.Int(), Kind = In.Int(), X = In.Int(), Y = In.Int();
            C->ReceiveRadarTarget(Type, Kind, X, Y, In.Int());
            break;
        }
        case 37: {
            // A zone maps row as a file would hold it: the minimap computes with its numbers.
            FFuzzConsoleWorld::FFuzzFolder Folder(World);
            // A header plus one data row of nine columns: the zone, six integers for bx to h, then
            // the scale and the texture written below.
            std::string Row = "zone\tbx\tby\tox\toy\tw\th\tscale\ttexture\n" + std::to_string(In.Int());
            for (INT i = 0; i < 6; i++) Row += "\t" + std::to_string(In.Int());
            char Scale[64];
            // %g prints the infinities and NaN as words such as inf and nan, so the parser also
            // meets non-numeric scales. 64 bytes hold any %g float plus the tail.
            snprintf(Scale, sizeof(Scale), "\t%g\tfuzz\n", (double)In.Float());
            Row += Scale;
            GQ5GameData.ParseZoneMaps(appFromUTF8(Row.c_str(), (INT)Row.size()), TEXT("fuzz"));
            break;
        }
        case 38: {
            const INT Skill = In.Int(), Level = In.Int(), Total = In.Int();
            C->SetSkillCoolTime(Skill, Level, Total, In.Int());
            break;
        }
        case 39: {
            const INT Match = In.Int(), Score = In.Int();
            C->OnEventMatchScore(Match, Score, In.Int());
            break;
        }
        case 40: {
            const INT Key = In.Int();
            C->ReceiveServerTime(Key, In.Int());
            break;
        }
        case 41: C->SetSiegeDate(In.Int()); break;
        case 42: {
            const INT Kind = 1 + In.Byte() % 3;
            C->UpdatePetInventoryItem(Kind, In.Item());
            break;
        }
        case 43: {
            // A skill's needed item: kind, class id, count and body-part mask.
            Q5ParamStack S(16);
            for (INT i = 0; i < 4; i++) S.PushInt(In.Int());
            C->AddTrainNeededItem(&S);
            break;
        }
        case 44: C->ShowItemEnchantWnd(In.Int()); break;
        case 45: {
            // Sized by the console's own constant, so SetEquipSlotItems gets exactly as many
            // values as that constant names.
            INT Values[UQ5ConsoleWnd::EQUIP_SLOT_VALUES];
            for (INT& V : Values) V = In.Int();
            C->SetEquipSlotItems(Values);
            break;
        }
        case 46: {
            const INT Henna = In.Int();
            C->AddHennaSymbol(Henna, In.Int());
            break;
        }
        case 47: {
            const INT Skill = In.Int();
            C->SetSkillLineDelay(Skill, In.Int());
            break;
        }
        case 48: {
            const INT A = In.Int(), B = In.Int();
            // A and B are read before the selector. Case 0 reads one more value inside its call;
            // the other cases read none.
            switch (In.Byte() % 4) {
                case 0: C->ShowShopPreviewList(A, B, In.Int()); break;
                case 1: C->ShowManorCropList(A, B); break;
                case 2: C->ShowWarehouseWithdraw(A, B); break;
                default: C->ShowGMStoreWnd(A); break;
            }
            break;
        }
        case 49: {
            const INT Kind = 1 + In.Byte() % 3;
            C->UpdateTradeStartItem(Kind, In.Item());
            break;
        }
        case 50: {
            // The cast to DWORD turns negative picks into high values: -1 becomes 0xFFFFFFFF.
            const DWORD Colour = (DWORD)In.Int();
            C->SetRadarColor(Colour, In.Float());
            C->ReceiveTargetLevelDiff(In.Int());
            break;
        }
        default: {
            // Another character's record: the game master's view of it, or an attack.
            const User A = FuzzUser(In, 2 + In.Byte() % 4);
            if (In.Byte() & 1) {
                C->SetGMDetailStatusUser(A);
            } else {
                // The second record takes id 1, the id case 11 gives the player.
                const User B = FuzzUser(In, 1);
                C->OnAttack(A, B, In.Int(), In.Int(), In.Int());
            }
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    // Allocated once and never deleted, so the world outlives every input and is not destroyed at
    // exit.
    static FFuzzConsoleWorld& World = *new FFuzzConsoleWorld("serverevents", true);
    // A static's initializer runs once, so the game data is loaded and GamingState entered on the
    // first input only. The comma expression just yields true for the flag.
    static const bool bLoaded = (FuzzLoadGameData(World), World.Console->SetUIState(TEXT("GamingState")), true);
    (void)bLoaded;
    // Inputs over 4096 bytes are skipped before any work is done.
    if (Size > 4096) return 0;
    FFuzzConsoleWorld::FFuzzFolder In(World);
    // Windows are emptied while the previous input's state is still in place, before the state
    // changes below.
    FuzzEmptyWindows(World.Console, FuzzNet(World));
    // A state of no windows: only what the input's events (or its state changes) show is
    // painted, which keeps a run short.
    World.Console->SetUIState(TEXT("GamingState"));
    World.Console->SetUIState(TEXT("FuzzBlankState"));
    FFuzzIn Input{Data, Size};
    // Stops at 96 events or at the input's end. An event started with too few bytes left finishes
    // by reading zeros.
    for (INT Events = 0; Events < FuzzEventsMost && !Input.AtEnd(); Events++) {
        FuzzEvent(World, Input);
        // For example, 20 events paint after the events counted 7 and 15, and once more below.
        if (Events % FuzzEventsPerFrame == FuzzEventsPerFrame - 1) World.Frame();
    }
    // Paints the events after the last multiple of eight, and paints an input of fewer than eight
    // events at all.
    World.Frame();
    // The log's history is kept between runs; clearing it here lets each input start with none.
    appClearLogHistory();
    return 0;
}
