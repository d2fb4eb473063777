// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a move record back into positions: deals, laid cards and the ends of bouts, checked as read.
#include "game/replay.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

#include "game/layout.h"
#include "game/move_history.h"
#include "game/table_words.h"
#include "game/words.h"

namespace durak {

namespace {

// The court cards and the ace by their letters, which a language gives its own.
constexpr const char* kRankNames[] = {"6", "7", "8", "9", "10",
                                      DURAK_TR_NOOP("CardShort", "В"), DURAK_TR_NOOP("CardShort", "Д"),
                                      DURAK_TR_NOOP("CardShort", "К"), DURAK_TR_NOOP("CardShort", "Т")};
// Indexed by Suit(c), so the order has to follow the suit numbers 0 to 3.
constexpr const char* kSuitSymbols[] = {"♠", "♥", "♦", "♣"};

// Each attack card shares its two slots with its cover, so twelve slots hold six pairs.
constexpr int kMaxPairs = kTableSlots / 2;

// Any value but kHuman gives kHuman, kNobody included, so call it only once an attacker is set.
int Other(int side) { return side == kHuman ? kComputer : kHuman; }

// Within one suit the higher rank wins; across suits only a trump does. The lowest trump thus
// beats a plain ace, and a trump attack falls only to a higher trump.
bool Beats(CardCode cover, CardCode attack, int trumpSuit) {
    if (Suit(cover) == Suit(attack)) return Rank(cover) > Rank(attack);
    return Suit(cover) == trumpSuit;
}

bool Holds(const std::vector<CardCode>& hand, CardCode c) { return std::find(hand.begin(), hand.end(), c) != hand.end(); }

// The first bad character and what is wrong with it.
struct BadRecord {
    std::size_t position;  // 1-based
    std::string what;
};

// The position travels with the card because most checks run after the whole deal has been read,
// and the error must still point at the card's own character.
struct CardAt {
    CardCode card;
    std::size_t position;  // 1-based
};

// One deal as it was written, not yet compared with the game. The positions are kept for error
// messages; trump is filled for the first deal only.
struct DealRecord {
    std::size_t start = 0;  // 0-based index of its "|"
    CardCode trump = kNoCard;
    std::vector<CardAt> human, computer;
    std::size_t humanCountAt = 0, computerCountAt = 0;
    int stock = 0;
    std::size_t stockAt = 0;
};

// An attack card and what lies on it. An open card has cover equal to kNoCard, which must be zero
// because the code also tests cover as a truth value.
struct Pair {
    CardCode attack = kNoCard;
    CardCode cover = kNoCard;
};

// Plays a record through from left to right, keeping hands, table, stock and leader as it goes and
// storing a full snapshot after each event. A deal is first parsed by ReadDeal and then checked by
// FirstDeal or Refill; a laid card goes through Move. A bout's end is not written in the record,
// so Refill works it out from where the table cards turn up. Any contradiction is thrown as
// BadRecord and caught in Run, or in TransferReadsOn while a reading is only being tried.
class RecordReader {
public:
    // The reader keeps a view, so the record's text must outlive it.
    explicit RecordReader(std::string_view record) : r_(record) {}

    // The first deal must come first, since it sets the trump and the hands that later entries are
    // checked against. On an error the steps read so far stay in the result, with the message and
    // position beside them.
    Replay Run() {
        try {
            if (r_.empty()) throw BadRecord{1, Tr("Replay", "запись пуста")};
            FirstDeal(ReadDeal(true));
            while (pos_ < r_.size()) ReadEntry();
            if (!over_) EndInMidBout();
        } catch (const BadRecord& bad) {
            out_.error = bad.what;
            out_.errorPosition = bad.position;
        }
        out_.finished = over_;
        // The result is moved out, so a reader serves for one call.
        return std::move(out_);
    }

private:
    // One move, or one deal with the end of the bout before it.
    void ReadEntry() {
        // The character is only looked at here; Move and ReadDeal step over it themselves.
        const char c = r_[pos_];
        if (c == 'h' || c == 'c')
            Move(c == 'h' ? kHuman : kComputer);
        else if (c == '|')
            Refill(ReadDeal(false));
        else
            throw BadRecord{pos_ + 1, Arg(Tr("Replay", "непонятный %1"), {CharText(c)})};
    }

    // Describes a character for an error message. Printable ones are quoted; a space, a control
    // character or a byte above 126 is given as two hex digits, so a space becomes 0x20.
    static std::string CharText(char c) {
        const auto u = static_cast<unsigned char>(c);
        if (u > 32 && u < 127) return Arg(Tr("Replay", "знак «%1»"), {std::string(1, c)});
        char code[8];
        std::snprintf(code, sizeof code, "%02X", u);
        return Arg(Tr("Replay", "знак с кодом 0x%1"), {code});
    }

    // At the end of the record the reported position is one past its last character.
    void Expect(char want) {
        if (pos_ >= r_.size()) throw BadRecord{pos_ + 1, Tr("Replay", "запись обрывается")};
        if (r_[pos_] != want)
            throw BadRecord{pos_ + 1, Arg(Tr("Replay", "%1 вместо «%2»"), {CharText(r_[pos_]), std::string(1, want)})};
        ++pos_;
    }

    // A card character; returns it with its position.
    CardAt ReadCard() {
        if (pos_ >= r_.size()) throw BadRecord{pos_ + 1, Tr("Replay", "запись обрывается")};
        // Undoes HistoryChar: '1' is card 1 and 'T', code 84, is card 36.
        const int v = static_cast<unsigned char>(r_[pos_]) - 48;
        if (!IsCard(v)) throw BadRecord{pos_ + 1, Arg(Tr("Replay", "%1 не обозначает карту"), {CharText(r_[pos_])})};
        ++pos_;
        // After the increment pos_ equals the 1-based position of the character just read.
        return {static_cast<CardCode>(v), pos_};
    }

    // Like ReadCard, but zero is valid: '0' stands for an empty hand or an empty stock.
    int ReadCount() {
        if (pos_ >= r_.size()) throw BadRecord{pos_ + 1, Tr("Replay", "запись обрывается")};
        const int v = static_cast<unsigned char>(r_[pos_]) - 48;
        if (v < 0 || v > kCardsInDeck)
            throw BadRecord{pos_ + 1, Arg(Tr("Replay", "%1 не обозначает число карт"), {CharText(r_[pos_])})};
        ++pos_;
        return v;
    }

    // Reads a count and then that many cards in brackets. The closing bracket has code 93, above
    // the highest card character 84, so it cannot be mistaken for a card. countAt is noted first
    // so that later complaints about the hand as a whole can point at its count.
    std::vector<CardAt> ReadHand(std::size_t& countAt) {
        countAt = pos_ + 1;
        const int n = ReadCount();
        Expect('[');
        std::vector<CardAt> hand;
        while (pos_ < r_.size() && r_[pos_] != ']') {
            if (static_cast<int>(hand.size()) == n)
                throw BadRecord{pos_ + 1,
                                Arg(Tr("Replay", "в руке %1 карт, а перечислено больше"), {std::to_string(n)})};
            hand.push_back(ReadCard());
        }
        // A record that breaks off inside the brackets skips this test, and Expect then reports
        // the break instead of a wrong number of cards.
        if (pos_ < r_.size() && static_cast<int>(hand.size()) < n)
            throw BadRecord{pos_ + 1, Arg(Tr("Replay", "в руке %1 карт, а перечислено %2"),
                                          {std::to_string(n), std::to_string(hand.size())})};
        Expect(']');
        return hand;
    }

    // Checks the form only; whether the cards fit the game is left to FirstDeal and Refill.
    DealRecord ReadDeal(bool first) {
        DealRecord d;
        d.start = pos_;
        Expect('|');
        if (first) {
            d.trump = ReadCard().card;
            Expect('|');
        }
        d.human = ReadHand(d.humanCountAt);
        d.computer = ReadHand(d.computerCountAt);
        d.stockAt = pos_ + 1;
        d.stock = ReadCount();
        return d;
    }

    void FirstDeal(const DealRecord& d) {
        trump_ = d.trump;
        std::array<bool, kCardsInDeck + 1> here{};
        // The trump lies face up under the stock and so counts as seen from the start; a hand that
        // lists it while cards remain in the stock is refused as a duplicate.
        here[trump_] = true;
        for (const auto* hand : {&d.human, &d.computer})
            for (const CardAt& c : *hand) {
                // Only a deal that empties the stock gives the trump card itself to a hand.
                if (here[c.card] && !(c.card == trump_ && d.stock == 0))
                    throw BadRecord{c.position, Arg(Tr("Replay", "карта %1 встречается дважды"), {CardName(c.card)})};
                here[c.card] = true;
            }
        // The trump is part of the stock's number and is not added again: 6 + 6 + 24 = 36.
        const int total = static_cast<int>(d.human.size() + d.computer.size()) + d.stock;
        if (total != kCardsInDeck)
            throw BadRecord{d.stockAt,
                            Arg(Tr("Replay", "в руках и в колоде %1 карт, а не 36"), {std::to_string(total)})};
        seen_ = here;
        stock_ = d.stock;
        human_ = Cards(d.human);
        computer_ = Cards(d.computer);
        AddStep(ReplayStep::Kind::Deal, kNobody, kNoCard,
                Arg(Tr("Replay", "Сдача: козырь %1, в колоде %2"), {CardName(trump_), std::to_string(stock_)}));
        CheckEndAfterDeal();
    }

    static std::vector<CardCode> Cards(const std::vector<CardAt>& hand) {
        std::vector<CardCode> out;
        for (const CardAt& c : hand) out.push_back(c.card);
        return out;
    }

    // Closes the bout, then explains the new hands by the old ones: each held card must still be
    // there, each other card must be new to the game, and the stock must have shrunk by just that
    // many. EndBout has to run first, because cards taken from the table join the defender's hand
    // there and would otherwise look like drawn ones.
    void Refill(const DealRecord& d) {
        if (over_) throw BadRecord{d.start + 1, Tr("Replay", "запись продолжается после конца игры")};
        // A bout may pass without a card: the computer, holding only trumps while the stock lasts,
        // ends its attack before it leads, and the human leads next.
        const bool passed = table_.empty();
        if (passed) {
            if (nextLeader_ == kHuman)
                throw BadRecord{d.start + 1, Tr("Replay", "новая раздача, хотя вы не сделали хода")};
            // With the human now due to lead, a second pass straight after this one is refused.
            nextLeader_ = kHuman;
        } else {
            EndBout(d);
        }

        int drawn = 0;
        std::array<int, 2> got{};  // by the human, by the computer
        for (const int side : {kHuman, kComputer}) {
            const auto& now = side == kHuman ? d.human : d.computer;
            std::vector<CardCode>& hand = Hand(side);
            // Between bouts a hand can only grow, so a card missing from the new list is an error.
            for (CardCode c : hand)
                if (std::none_of(now.begin(), now.end(), [c](const CardAt& a) { return a.card == c; }))
                    throw BadRecord{side == kHuman ? d.humanCountAt : d.computerCountAt,
                                    Arg(Tr("Replay", "в руке пропала карта %1"), {CardName(c)})};
            int& gotBy = got[side == kHuman ? 0 : 1];
            for (const CardAt& c : now) {
                if (Holds(hand, c.card)) continue;
                // The trump has been marked as seen since the first deal, yet it is drawn as the
                // last card of the stock; it is let through only when this deal leaves the stock
                // empty.
                const bool lastCardIsTrump = c.card == trump_ && d.stock == 0;
                if (seen_[c.card] && !lastCardIsTrump)
                    throw BadRecord{c.position, Arg(Tr("Replay", "карта %1 уже была в игре"), {CardName(c.card)})};
                seen_[c.card] = true;
                ++gotBy;
            }
            // A held card listed twice passes the loop above and shows only in the size: 4 held
            // cards with one repeated, plus 1 new card, make 6 entries against 4 + 1 = 5.
            if (now.size() != hand.size() + static_cast<std::size_t>(gotBy))
                throw BadRecord{side == kHuman ? d.humanCountAt : d.computerCountAt,
                                Tr("Replay", "карта в руке повторяется")};
            drawn += gotBy;
        }
        // With 10 cards before and 7 after, the two hands together must have gained 3.
        if (d.stock > stock_ || stock_ - d.stock != drawn)
            throw BadRecord{d.stockAt, Arg(Tr("Replay", "из колоды взято %1, а в ней было %2 и осталось %3"),
                                           {std::to_string(drawn), std::to_string(stock_), std::to_string(d.stock)})};
        stock_ = d.stock;
        human_ = Cards(d.human);
        computer_ = Cards(d.computer);
        std::string text = drawn == 0 ? Tr("Replay", "Из колоды брать нечего")
                                      : Arg(Tr("Replay", "Из колоды: вам %1, компьютеру %2; в колоде %3"),
                                            {std::to_string(got[0]), std::to_string(got[1]), std::to_string(stock_)});
        if (passed) text = Arg(Tr("Replay", "Компьютер не ходит. %1"), {text});
        AddStep(ReplayStep::Kind::Deal, kNobody, kNoCard, text);
        CheckEndAfterDeal();
    }

    // The bout before a refill ends by a take when the defender's new hand holds the table,
    // otherwise the table went to the discard and no hand may hold any of it.
    void EndBout(const DealRecord& d) {
        const int defender = Other(attacker_);
        const auto& defenderNow = defender == kHuman ? d.human : d.computer;
        const auto& attackerNow = defender == kHuman ? d.computer : d.human;
        auto in = [](const std::vector<CardAt>& hand, CardCode c) {
            return std::any_of(hand.begin(), hand.end(), [c](const CardAt& a) { return a.card == c; });
        };
        std::vector<CardCode> onTable;  // covers first, then attack cards, as they are taken
        for (const Pair& p : table_)
            if (p.cover) onTable.push_back(p.cover);
        for (const Pair& p : table_) onTable.push_back(p.attack);
        // A single table card in the defender's new hand is enough to read the bout as a take; the
        // loop below then demands the rest of them too.
        const auto taken = std::count_if(onTable.begin(), onTable.end(), [&](CardCode c) { return in(defenderNow, c); });
        const bool take = taken != 0;
        // Cards go to the discard only when each attack card has been covered.
        if (!take)
            for (const Pair& p : table_)
                if (!p.cover)
                    throw BadRecord{d.start + 1, Arg(Tr("Replay", "бито, хотя %1 не покрыта"), {CardName(p.attack)})};
        auto countAt = [&d](int side) { return side == kHuman ? d.humanCountAt : d.computerCountAt; };
        for (CardCode c : onTable) {
            if (in(attackerNow, c))
                throw BadRecord{countAt(attacker_),
                                Arg(Tr("Replay", "карта %1 со стола ушла к тому, кто ходил"), {CardName(c)})};
            if (take && !in(defenderNow, c))
                throw BadRecord{countAt(defender),
                                Arg(Tr("Replay", "отбивавшийся взял со стола не все карты: нет %1"), {CardName(c)})};
        }
        // Cleared before the step is added, so that its snapshot shows the empty table and AddStep
        // forgets the covers of this bout.
        table_.clear();
        const std::size_t saved = pos_;
        pos_ = d.start;  // the end of the bout is read up to the deal's "|"
        if (take) {
            // Refill compares against this hand next, so the taken cards must already be in it.
            for (CardCode c : onTable) Hand(defender).push_back(c);
            // After a take the attacker leads again; after a discard the defender has earned the
            // lead.
            nextLeader_ = attacker_;
            AddStep(ReplayStep::Kind::Take, defender, kNoCard,
                    defender == kHuman ? Tr("Replay", "Вы берёте") : Tr("Replay", "Компьютер берёт"));
        } else {
            nextLeader_ = defender;
            AddStep(ReplayStep::Kind::Discard, kNobody, kNoCard, Tr("Replay", "Бито"));
        }
        pos_ = saved;
    }

    // The record gives only the side and the card, so the kind of move follows from the table: on
    // an empty one it is a lead, from the attacker a throw-in, from the defender a transfer or a
    // cover. The card leaves the hand only after the checks have passed.
    void Move(int side) {
        const std::size_t at = pos_ + 1;
        if (over_) throw BadRecord{at, Tr("Replay", "запись продолжается после конца игры")};
        ++pos_;
        const CardAt c = ReadCard();
        std::vector<CardCode>& hand = Hand(side);
        if (!Holds(hand, c.card))
            throw BadRecord{c.position, Arg(side == kHuman ? Tr("Replay", "у вас нет карты %1")
                                                           : Tr("Replay", "у компьютера нет карты %1"),
                                            {CardName(c.card)})};
        const bool human = side == kHuman;
        ReplayStep::Kind kind;
        std::string text;
        if (table_.empty()) {
            // Before the first bout ends nextLeader_ is kNobody and either side may lead, as the
            // record does not name the first attacker.
            if (nextLeader_ != kNobody && side != nextLeader_)
                throw BadRecord{at, human ? Tr("Replay", "ходить должен компьютер") : Tr("Replay", "ходить должны вы")};
            attacker_ = side;
            table_.push_back({c.card, kNoCard});
            kind = ReplayStep::Kind::Lead;
            text = Arg(human ? Tr("Replay", "Вы ходите %1") : Tr("Replay", "Компьютер ходит %1"), {CardName(c.card)});
        } else if (side == attacker_) {
            // The limit counts attack cards, covered or not, as each takes up a pair of slots.
            if (table_.size() >= kMaxPairs) throw BadRecord{c.position, Tr("Replay", "на столе уже шесть карт атаки")};
            if (!RankOnTable(c.card))
                throw BadRecord{c.position, Arg(Tr("Replay", "%1 нельзя подкинуть: такого достоинства нет на столе"),
                                                {CardName(c.card)})};
            table_.push_back({c.card, kNoCard});
            kind = ReplayStep::Kind::ThrowIn;
            text = Arg(human ? Tr("Replay", "Вы подкидываете %1") : Tr("Replay", "Компьютер подкидывает %1"),
                       {CardName(c.card)});
        } else if (IsTransfer(c.card) && (!CanCover(c.card) || TransferReadsOn(side, c.card))) {
            // Reached when the card cannot be a cover, or when it could be but the rest of the
            // bout also reads as a transfer. LayTransfer removes the card and adds the step
            // itself, so the shared ending below is skipped.
            LayTransfer(side, c.card);
            return;
        } else {
            if (!Cover(c.card))
                throw BadRecord{c.position,
                                Arg(Tr("Replay", "%1 не кроет ни одной открытой карты"), {CardName(c.card)})};
            kind = ReplayStep::Kind::Cover;
            // "кроет тузом пик": the card in full words, as the means.
            text = Arg(human ? Tr("Replay", "Вы кроете %1") : Tr("Replay", "Компьютер кроет %1"), {CardByWhat(c.card)});
        }
        hand.erase(std::find(hand.begin(), hand.end(), c.card));
        AddStep(kind, side, c.card, text);
    }

    // The roles swap: if the human led a six and the computer adds another, the computer becomes
    // the attacker and the human faces two open cards. It is kept apart from Move so that
    // TransferReadsOn can make the same move on a copy.
    void LayTransfer(int side, CardCode card) {
        table_.push_back({card, kNoCard});
        attacker_ = side;
        std::vector<CardCode>& hand = Hand(side);
        hand.erase(std::find(hand.begin(), hand.end(), card));
        AddStep(ReplayStep::Kind::Transfer, side, card,
                Arg(side == kHuman ? Tr("Replay", "Вы переводите %1") : Tr("Replay", "Компьютер переводит %1"),
                    {CardName(card)}));
    }

    // Looks at the open cards without rearranging covers as Cover does. Move asks this only after
    // IsTransfer has held, when no covers are on the table.
    bool CanCover(CardCode c) const {
        return std::any_of(table_.begin(), table_.end(),
                           [&](const Pair& p) { return !p.cover && Beats(c, p.attack, Suit(trump_)); });
    }

    // A trump of the attack cards' rank may cover or transfer, and the record does not say which:
    // it was a transfer when the bout reads on to its end as one.
    bool TransferReadsOn(int side, CardCode card) const {
        // Reading on happens in a full copy, so neither the steps nor the position of this reader
        // change. The copy may meet another doubtful card and try it in a copy of its own; the
        // limit of six pairs ends that.
        RecordReader trial = *this;
        try {
            trial.LayTransfer(side, card);
            while (trial.pos_ < trial.r_.size()) {
                // Noted before the entry is read, since reading moves pos_ on. The deal itself
                // must be read too, because its hands show whether the bout could have ended this
                // way. If the record stops before a deal, the transfer reading stands.
                const bool deal = trial.r_[trial.pos_] == '|';
                trial.ReadEntry();
                if (deal) break;
            }
            return true;
        } catch (const BadRecord&) {
            return false;
        }
    }

    // Cover cards count as well: after a 7 is covered by a 10, both sevens and tens may be thrown
    // in.
    bool RankOnTable(CardCode c) const {
        return std::any_of(table_.begin(), table_.end(), [c](const Pair& p) {
            return Rank(p.attack) == Rank(c) || (p.cover && Rank(p.cover) == Rank(c));
        });
    }

    // A card of the attack cards' rank laid by the defender before anything is covered.
    bool IsTransfer(CardCode c) const {
        // With six pairs there is no slot for another attack card, so the card can only be a
        // cover.
        if (table_.size() >= kMaxPairs) return false;
        return std::all_of(table_.begin(), table_.end(),
                           [c](const Pair& p) { return p.cover == kNoCard && Rank(p.attack) == Rank(c); });
    }

    // Puts the cover on the lowest open card it beats. The record does not say which card a cover
    // was meant for, so when a later cover fits nowhere the covers of the bout are matched anew.
    bool Cover(CardCode c) {
        const int trumpSuit = Suit(trump_);
        // Pairs stand in the order their attack cards were laid, so the first match is the lowest
        // slot.
        for (Pair& p : table_)
            if (!p.cover && Beats(c, p.attack, trumpSuit)) {
                p.cover = c;
                coverOrder_.push_back(c);
                return true;
            }
        // Say hearts are trumps and 7♣ and 7♦ are open. 6♥ is put on 7♣, and then 8♣ does not fit
        // 7♦. Matching anew puts 6♥ on 7♦ and 8♣ on 7♣.
        std::vector<CardCode> covers = coverOrder_;
        covers.push_back(c);
        // More covers than attack cards cannot be matched, so the search is spared.
        if (covers.size() > table_.size()) return false;
        std::vector<Pair> trial = table_;
        for (Pair& p : trial) p.cover = kNoCard;
        // Places covers from number i on, trying each open card in turn and lifting the cover
        // again when the later ones find no place. It is a std::function because a lambda held in
        // auto could not call itself by name here.
        std::function<bool(std::size_t)> place = [&](std::size_t i) {
            if (i == covers.size()) return true;
            for (Pair& p : trial)
                if (!p.cover && Beats(covers[i], p.attack, trumpSuit)) {
                    p.cover = covers[i];
                    if (place(i + 1)) return true;
                    p.cover = kNoCard;
                }
            return false;
        };
        if (!place(0)) return false;
        // The new matching is taken over only when it is complete; a failed search leaves the
        // table as it was. Steps already stored keep the matching they were saved with.
        table_ = trial;
        coverOrder_ = covers;
        return true;
    }

    // After a refill with the stock empty, a side without cards ends the game.
    void CheckEndAfterDeal() {
        // While the stock has cards an empty hand does not end the game, and with the stock empty
        // it goes on as long as both sides hold cards.
        if (stock_ != 0 || (!human_.empty() && !computer_.empty())) return;
        End();
    }

    // The computer's last attack card with the stock empty ends the game at once when the human
    // cannot cover it with a single remaining card. The record then stops there.
    void EndInMidBout() {
        if (out_.steps.empty() || stock_ != 0 || !computer_.empty() || table_.empty()) return;
        const ReplayStep& last = out_.steps.back();
        const bool computerAttacked = last.side == kComputer &&
                                      (last.kind == ReplayStep::Kind::Lead || last.kind == ReplayStep::Kind::ThrowIn ||
                                       last.kind == ReplayStep::Kind::Transfer);
        if (!computerAttacked) return;
        // Covering costs the human one card. From two or more cards at least one is left while the
        // computer has none, so the computer has won either way. A single card decides by whether
        // it beats the last attack card; with an empty hand nothing is ended here.
        if (human_.size() > 1 || (human_.size() == 1 && !Beats(human_[0], last.card, Suit(trump_)))) End();
    }

    // The side without cards has won; if both hands are empty it is a draw and the step's side
    // stays kNobody.
    void End() {
        over_ = true;
        int winner = kNobody;
        std::string text = Tr("Replay", "Конец игры: ничья");
        if (human_.empty() && !computer_.empty()) {
            winner = kHuman;
            text = Tr("Replay", "Конец игры: вы победили");
        } else if (computer_.empty() && !human_.empty()) {
            winner = kComputer;
            text = Tr("Replay", "Конец игры: компьютер выиграл");
        }
        AddStep(ReplayStep::Kind::End, winner, kNoCard, text);
    }

    // Returns a reference, so callers change the hand in place; any side but kHuman means the
    // computer.
    std::vector<CardCode>& Hand(int side) { return side == kHuman ? human_ : computer_; }

    // Saves the reader's present state as a snapshot, so hands, table, stock and attacker must be
    // brought up to date before the call. An empty table means that no bout is under way, and the
    // cover order starts afresh.
    void AddStep(ReplayStep::Kind kind, int side, CardCode card, std::string text) {
        if (table_.empty()) coverOrder_.clear();
        ReplayStep step;
        step.kind = kind;
        step.side = side;
        step.card = card;
        step.text = std::move(text);
        // The number of characters read so far, so the record up to this index leads to this step.
        step.recordEnd = pos_;
        GameState& s = step.state;
        // The trump is the one stock card the record names, so the other stock places are left
        // unset and only the count tells how many there are.
        s.Stock[0] = trump_;
        s.StockCount = stock_;
        s.TrumpShown = true;
        s.Attacker = attacker_;
        s.HumanCount = static_cast<int>(human_.size());
        std::copy(human_.begin(), human_.end(), s.HumanHand.begin());
        s.ComputerCount = static_cast<int>(computer_.size());
        std::copy(computer_.begin(), computer_.end(), s.ComputerHand.begin());
        s.AttackSlot = 0;
        for (std::size_t p = 0; p < table_.size(); ++p) {
            // Pair 0 fills slots 1 and 2, pair 2 fills slots 5 and 6.
            const int a = static_cast<int>(2 * p + 1);
            for (const int k : {a, a + 1}) {
                const CardCode c = k == a ? table_[p].attack : table_[p].cover;
                if (!c) continue;
                s.Table[k] = c;
                const Point at = SlotPosition(k);
                s.SlotX[k] = at.x;
                s.SlotY[k] = at.y;
                // Ends as the highest filled slot: with two pairs and the second one open it is 3,
                // once that is covered 4.
                s.AttackSlot = k;
            }
        }
        out_.steps.push_back(std::move(step));
    }

    std::string_view r_;
    // 0-based index of the next unread character; errors report it plus one.
    std::size_t pos_ = 0;
    Replay out_;

    CardCode trump_ = kNoCard;
    int stock_ = 0;
    // The hands between events, in the order of the last deal, with taken cards added at the end.
    std::vector<CardCode> human_, computer_;
    // Attack cards in the order laid; empty between bouts, which is how Move tells a lead from the
    // other moves.
    std::vector<Pair> table_;
    std::vector<CardCode> coverOrder_;  // covers of the bout under way, as laid
    int attacker_ = kNobody;
    int nextLeader_ = kNobody;  // who must lead the next bout; kNobody before the first
    std::array<bool, kCardsInDeck + 1> seen_{};  // cards that have shown in a hand, on the table or as trump
    bool over_ = false;
};

}  // namespace

std::string Replay::ErrorMessage() const {
    if (error.empty()) return {};
    return Arg(Tr("Replay", "Запись повреждена в знаке %1: %2"), {std::to_string(errorPosition), error});
}

Replay ReadReplay(std::string_view record) { return RecordReader(record).Run(); }

// Cuts a text of several records joined together into one view for each game. A game starts with
// "|", a card and "|", while a later deal has "[" after its count, so it does not split the game.
// The views point into text and are valid only as long as it is.
std::vector<std::string_view> SplitGames(std::string_view text) {
    std::vector<std::string_view> games;
    std::size_t start = 0;
    // Starting at 1 keeps the first game's own opening from cutting off an empty piece.
    for (std::size_t i = 1; i + 2 < text.size(); ++i) {
        if (text[i] != '|' || text[i + 2] != '|' || !IsCard(static_cast<unsigned char>(text[i + 1]) - 48)) continue;
        games.push_back(text.substr(start, i - start));
        start = i;
    }
    // The rest is added without a test, so a text with no cut comes back whole and an empty text
    // gives one empty piece.
    games.push_back(text.substr(start));
    return games;
}

std::string CardName(CardCode c) {
    if (!IsCard(c)) return "?";
    // Ranks run from 6 to 14, so a jack, rank 11, is entry 5. Only the letters from there on are
    // translated; the numbers are the same in each language.
    const char* rank = kRankNames[Rank(c) - 6];
    return (Rank(c) > 10 ? Tr("CardShort", rank) : std::string(rank)) + kSuitSymbols[Suit(c)];
}

}  // namespace durak
