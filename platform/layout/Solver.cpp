#include "platform/layout/Solver.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace layout {

// ---- Expressions.

Expression operator*(Variable v, double k) { return Expression(v, k); }
Expression operator*(double k, Variable v) { return Expression(v, k); }

Expression operator*(Expression e, double k) {
    for (auto& t : e.terms) t.coefficient *= k;
    e.constant *= k;
    return e;
}
Expression operator*(double k, Expression e) { return std::move(e) * k; }
Expression operator/(Expression e, double k) { return std::move(e) * (1.0 / k); }

Expression operator+(Expression a, const Expression& b) {
    a.terms.insert(a.terms.end(), b.terms.begin(), b.terms.end());
    a.constant += b.constant;
    return a;
}
Expression operator-(Expression e) { return std::move(e) * -1.0; }
Expression operator-(Expression a, const Expression& b) { return std::move(a) + (-b); }

LinearConstraint operator==(const Expression& a, const Expression& b) { return {a - b, Relation::equal}; }
LinearConstraint operator<=(const Expression& a, const Expression& b) { return {a - b, Relation::lessThanOrEqual}; }
LinearConstraint operator>=(const Expression& a, const Expression& b) { return {a - b, Relation::greaterThanOrEqual}; }

double strength::fromPriority(double priority) {
    if (priority >= 1000) return required;
    // 10^(9p/1000): 1 ≈ 1, 250 ≈ 178, 750 ≈ 5.6e6, 999 ≈ 1e9. The span stays well inside what
    // double arithmetic resolves next to the coefficients of a layout.
    return std::pow(10.0, 9.0 * std::max(0.0, priority) / 1000.0);
}

// ---- Symbols: an id with its kind in the two low bits.

namespace {

enum Kind : unsigned { external = 0, slack = 1, error = 2, dummy = 3 };

constexpr double epsilon = 1e-8;

inline unsigned kindOf(uint32_t symbol) { return symbol & 3u; }
inline bool isExternal(uint32_t symbol) { return kindOf(symbol) == external; }
inline bool isDummy(uint32_t symbol) { return kindOf(symbol) == dummy; }
// Slack and error symbols are never negative: only they bound a pivot.
inline bool isRestricted(uint32_t symbol) { return kindOf(symbol) == slack || kindOf(symbol) == error; }
inline bool nearZero(double value) { return std::abs(value) < epsilon; }
// Whether pivoting the parametric symbol in lowers an objective where it has coefficient k: a
// slack or error only grows from zero, a variable (left parametric by a removal) may move either way.
inline bool improves(uint32_t symbol, double k) {
    return !isDummy(symbol) && (k < 0 || (isExternal(symbol) && k != 0));
}

}  // namespace

Solver::Solver() = default;
Solver::~Solver() = default;

uint32_t Solver::newSymbol(unsigned kind) { return (nextSymbol_++ << 2) | kind; }

Variable Solver::makeVariable() { return Variable(newSymbol(external)); }

void Solver::releaseVariable(Variable variable) {
    // A basic row of a variable that no constraint names only defines that variable.
    if (rows_.contains(variable.id())) takeRow(variable.id());
    removeEditVariable(variable);
}

double Solver::value(Variable variable) const {
    const Row* row = rows_.find(variable.id());
    return row ? row->constant : 0;
}

// ---- Row arithmetic.

double Solver::coefficient(const Row& row, uint32_t symbol) {
    auto it = std::lower_bound(row.cells.begin(), row.cells.end(), symbol,
                               [](const Cell& c, uint32_t s) { return c.symbol < s; });
    return it != row.cells.end() && it->symbol == symbol ? it->coefficient : 0;
}

void Solver::addCell(Row& row, uint32_t symbol, double k) {
    auto it = std::lower_bound(row.cells.begin(), row.cells.end(), symbol,
                               [](const Cell& c, uint32_t s) { return c.symbol < s; });
    if (it != row.cells.end() && it->symbol == symbol) {
        it->coefficient += k;
        if (nearZero(it->coefficient)) row.cells.erase(it);
    } else if (!nearZero(k)) {
        row.cells.insert(it, Cell{symbol, k});
    }
}

bool Solver::removeCell(Row& row, uint32_t symbol) {
    auto it = std::lower_bound(row.cells.begin(), row.cells.end(), symbol,
                               [](const Cell& c, uint32_t s) { return c.symbol < s; });
    if (it == row.cells.end() || it->symbol != symbol) return false;
    row.cells.erase(it);
    return true;
}

// 0 = row  →  symbol = row'.
void Solver::solveFor(Row& row, uint32_t symbol) {
    double k = -1.0 / coefficient(row, symbol);
    removeCell(row, symbol);
    row.constant *= k;
    for (auto& c : row.cells) c.coefficient *= k;
}

// lhs = row  →  rhs = row'.
void Solver::solveFor(Row& row, uint32_t lhs, uint32_t rhs) {
    addCell(row, lhs, -1.0);
    solveFor(row, rhs);
}

void Solver::addColumnEntry(uint32_t symbol, uint32_t basic) { columns_[symbol].push_back(basic); }

void Solver::removeColumnEntry(uint32_t symbol, uint32_t basic) {
    Column* column = columns_.find(symbol);
    if (!column) return;
    auto it = std::find(column->begin(), column->end(), basic);
    if (it == column->end()) return;
    *it = column->back();
    column->pop_back();
    if (column->empty()) columns_.erase(symbol);
}

void Solver::merge(Row& row, uint32_t basic, const Row& other, double k, uint32_t skip) {
    scratch_.clear();
    // Room for the slack and error cells a new row takes next.
    scratch_.reserve(row.cells.size() + other.cells.size() + 4);
    auto a = row.cells.begin(), aEnd = row.cells.end();
    auto b = other.cells.begin(), bEnd = other.cells.end();
    while (a != aEnd || b != bEnd) {
        if (a != aEnd && a->symbol == skip) {
            ++a;
        } else if (b == bEnd || (a != aEnd && a->symbol < b->symbol)) {
            scratch_.push_back(*a++);
        } else if (a == aEnd || b->symbol < a->symbol) {
            double v = k * b->coefficient;
            if (!nearZero(v)) {
                scratch_.push_back({b->symbol, v});
                if (basic) addColumnEntry(b->symbol, basic);
            }
            ++b;
        } else {
            double v = a->coefficient + k * b->coefficient;
            if (nearZero(v)) {
                if (basic) removeColumnEntry(a->symbol, basic);
            } else {
                scratch_.push_back({a->symbol, v});
            }
            ++a;
            ++b;
        }
    }
    row.constant += k * other.constant;
    row.cells.swap(scratch_);
}

void Solver::insertRow(uint32_t basic, Row&& row) {
    for (auto& c : row.cells) addColumnEntry(c.symbol, basic);
    rows_[basic] = std::move(row);
}

Solver::Row Solver::takeRow(uint32_t basic) {
    Row row = rows_.take(basic);
    for (auto& c : row.cells) removeColumnEntry(c.symbol, basic);
    return row;
}

// Replaces the parametric `symbol` by its new basic row everywhere.
void Solver::substitute(uint32_t symbol, const Row& row) {
    if (Column* found = columns_.find(symbol)) {
        Column holders = std::move(*found);
        columns_.erase(symbol);
        for (uint32_t basic : holders) {
            Row& target = *rows_.find(basic);
            merge(target, basic, row, coefficient(target, symbol), symbol);
            if (isRestricted(basic) && target.constant < 0) infeasible_.push_back(basic);
        }
    }
    if (double k = objective_.coefficient(symbol); k != 0) objective_.addRow(row, k, symbol);
    if (artificialActive_)
        if (double k = coefficient(artificial_, symbol); k != 0) merge(artificial_, 0, row, k, symbol);
}

void Solver::pivot(uint32_t leaving, uint32_t entering) {
    Row row = takeRow(leaving);
    solveFor(row, leaving, entering);
    substitute(entering, row);
    insertRow(entering, std::move(row));
}

// ---- Adding.

Solver::Row Solver::createRow(const LinearConstraint& constraint, Record& record) {
    Row row;
    row.constant = constraint.expression.constant;
    for (const auto& term : constraint.expression.terms) {
        if (nearZero(term.coefficient) || !term.variable.isValid()) continue;
        uint32_t symbol = term.variable.id();
        if (const Row* basic = rows_.find(symbol))
            merge(row, 0, *basic, term.coefficient, 0);
        else
            addCell(row, symbol, term.coefficient);
    }
    bool required = constraint.strength >= strength::required;
    if (constraint.relation != Relation::equal) {
        double k = constraint.relation == Relation::lessThanOrEqual ? 1.0 : -1.0;
        uint32_t s = newSymbol(slack);
        addCell(row, s, k);
        record.marker = s;
        record.markerCoefficient = k;
        if (!required) {
            uint32_t e = newSymbol(error);
            addCell(row, e, -k);
            record.other = e;
            record.otherCoefficient = -k;
            objective_.add(e, constraint.strength);
        }
    } else if (!required) {
        uint32_t plus = newSymbol(error), minus = newSymbol(error);
        addCell(row, plus, -1.0);
        addCell(row, minus, 1.0);
        record.marker = plus;
        record.markerCoefficient = -1.0;
        record.other = minus;
        record.otherCoefficient = 1.0;
        objective_.add(plus, constraint.strength);
        objective_.add(minus, constraint.strength);
    } else {
        uint32_t d = newSymbol(dummy);
        addCell(row, d, 1.0);
        record.marker = d;
        record.markerCoefficient = 1.0;
    }
    if (row.constant < 0) {
        row.constant = -row.constant;
        for (auto& c : row.cells) c.coefficient = -c.coefficient;
    }
    return row;
}

uint32_t Solver::chooseSubject(const Row& row, const Record& record) const {
    // Of the variables, the one in the fewest rows: substituting it costs least and keeps rows
    // short. A fresh variable is in none, so chains (a stack's views, each below the one before)
    // stay sparse instead of every row growing with the length of the chain.
    uint32_t subject = 0;
    size_t fewest = SIZE_MAX;
    for (const auto& c : row.cells) {
        if (!isExternal(c.symbol)) continue;
        const Column* column = columns_.find(c.symbol);
        size_t count = column ? column->size() : 0;
        if (count < fewest) {
            fewest = count;
            subject = c.symbol;
            if (count == 0) break;
        }
    }
    if (subject) return subject;
    if (isRestricted(record.marker) && coefficient(row, record.marker) < 0) return record.marker;
    if (record.other && isRestricted(record.other) && coefficient(row, record.other) < 0) return record.other;
    return 0;
}

ConstraintId Solver::addConstraint(const LinearConstraint& constraint) {
    Record record;
    record.constant = constraint.expression.constant;
    record.strength = std::min(constraint.strength, strength::required);
    Row row = createRow(constraint, record);

    uint32_t subject = chooseSubject(row, record);
    if (!subject && std::all_of(row.cells.begin(), row.cells.end(), [](const Cell& c) { return isDummy(c.symbol); })) {
        // Only required equalities left: the constraint repeats them, or contradicts them.
        if (!nearZero(row.constant)) return {};
        subject = record.marker;
    }
    if (subject) {
        solveFor(row, subject);
        substitute(subject, row);
        insertRow(subject, std::move(row));
    } else if (!addWithArtificialVariable(row)) {
        // Phase one moved the basis about; the solution must be optimal again without the constraint.
        optimize();
        return {};
    }
    optimize();

    ConstraintId id{nextConstraint_++};
    if (nextConstraint_ == 0) nextConstraint_ = 1;
    records_[id.value] = record;
    return id;
}

// Phase one for a row without a usable subject: minimise an artificial variable standing for it.
bool Solver::addWithArtificialVariable(const Row& row) {
    uint32_t art = newSymbol(slack);
    insertRow(art, Row(row));
    artificial_ = row;
    artificialActive_ = true;
    optimizeArtificial();
    bool success = nearZero(artificial_.constant);
    artificialActive_ = false;
    artificial_ = Row();

    if (rows_.contains(art)) {
        Row artRow = takeRow(art);
        // Not satisfiable: dropping the artificial row leaves the tableau as it was before.
        if (!success || artRow.cells.empty()) return success;
        uint32_t entering = 0;
        for (const auto& c : artRow.cells)
            if (isRestricted(c.symbol)) {
                entering = c.symbol;
                break;
            }
        if (!entering) return false;
        solveFor(artRow, art, entering);
        substitute(entering, artRow);
        insertRow(entering, std::move(artRow));
    }
    if (Column* found = columns_.find(art)) {
        Column holders = std::move(*found);
        columns_.erase(art);
        for (uint32_t basic : holders) removeCell(*rows_.find(basic), art);
    }
    objective_.remove(art);
    return success;
}

// Primal simplex: lowers the objective while every restricted row stays feasible.
void Solver::optimize() {
    while (uint32_t entering = objective_.entering()) {
        uint32_t leaving = leavingRowFor(entering, objective_.coefficient(entering) < 0 ? 1.0 : -1.0);
        // The objective is a sum of weighted errors, never negative, so it cannot fall without
        // bound: a symbol that no row stops holds only rounding left by the large weights. It is
        // dropped, and the symbols after it still get their turn.
        if (!leaving) {
            objective_.remove(entering);
            continue;
        }
        pivot(leaving, entering);
    }
}

bool Solver::optimizeArtificial() {
    for (;;) {
        uint32_t entering = 0;
        double direction = 1;
        for (const auto& c : artificial_.cells)
            if (improves(c.symbol, c.coefficient)) {
                entering = c.symbol;
                direction = c.coefficient < 0 ? 1.0 : -1.0;
                break;
            }
        if (!entering) return true;
        uint32_t leaving = leavingRowFor(entering, direction);
        if (!leaving) return false;
        pivot(leaving, entering);
    }
}

void Solver::Objective::add(uint32_t symbol, double k) {
    double& v = cells[symbol];
    v += k;
    if (nearZero(v))
        cells.erase(symbol);
    else if (improves(symbol, v))
        candidates.push_back(symbol);
}

void Solver::Objective::addRow(const Row& row, double k, uint32_t skip) {
    if (skip) cells.erase(skip);
    for (const auto& c : row.cells) add(c.symbol, k * c.coefficient);
    constant += k * row.constant;
}

uint32_t Solver::Objective::entering() {
    // Drops the candidates that no longer improve anything; the lowest id keeps the choice stable.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](uint32_t symbol) { return !improves(symbol, coefficient(symbol)); }),
                     candidates.end());
    return candidates.empty() ? 0 : candidates.front();
}

// The restricted row that first reaches zero as `entering` moves in `direction` (+1 or −1).
uint32_t Solver::leavingRowFor(uint32_t entering, double direction) const {
    const Column* column = columns_.find(entering);
    if (!column) return 0;
    double best = std::numeric_limits<double>::max();
    uint32_t leaving = 0;
    for (uint32_t basic : *column) {
        if (isExternal(basic)) continue;
        const Row& row = *rows_.find(basic);
        double k = coefficient(row, entering) * direction;
        if (k >= 0) continue;
        double ratio = -row.constant / k;
        if (ratio < best || (ratio == best && basic < leaving)) {
            best = ratio;
            leaving = basic;
        }
    }
    return leaving;
}

// Dual simplex: restores feasibility after constants changed, keeping the objective optimal.
bool Solver::dualOptimize() {
    while (!infeasible_.empty()) {
        uint32_t leaving = infeasible_.back();
        infeasible_.pop_back();
        const Row* row = rows_.find(leaving);
        if (!row || nearZero(row->constant) || row->constant >= 0) continue;
        uint32_t entering = 0;
        double best = std::numeric_limits<double>::max();
        for (const auto& c : row->cells) {
            // A variable may move either way; a slack or error only up.
            if (isDummy(c.symbol) || (!isExternal(c.symbol) && c.coefficient <= 0)) continue;
            double ratio = std::abs(objective_.coefficient(c.symbol) / c.coefficient);
            if (ratio < best) {
                best = ratio;
                entering = c.symbol;
            }
        }
        if (!entering) {
            infeasible_.clear();
            return false;
        }
        pivot(leaving, entering);
    }
    return true;
}

// ---- Removing.

void Solver::removeMarkerEffects(uint32_t marker, double strength) {
    if (const Row* row = rows_.find(marker))
        objective_.addRow(*row, -strength, 0);
    else
        objective_.add(marker, -strength);
}

uint32_t Solver::markerLeavingRow(uint32_t marker) const {
    const Column* column = columns_.find(marker);
    if (!column) return 0;
    double best1 = std::numeric_limits<double>::max(), best2 = best1;
    uint32_t first = 0, second = 0, third = 0;
    for (uint32_t basic : *column) {
        const Row& row = *rows_.find(basic);
        double k = coefficient(row, marker);
        if (isExternal(basic)) {
            third = basic;
        } else if (k < 0) {
            double ratio = -row.constant / k;
            if (ratio < best1) best1 = ratio, first = basic;
        } else {
            double ratio = row.constant / k;
            if (ratio < best2) best2 = ratio, second = basic;
        }
    }
    return first ? first : second ? second : third;
}

bool Solver::removeConstraint(ConstraintId id) {
    Record* found = records_.find(id.value);
    if (!found) return false;
    Record record = *found;
    records_.erase(id.value);

    if (kindOf(record.marker) == error) removeMarkerEffects(record.marker, record.strength);
    if (record.other && kindOf(record.other) == error) removeMarkerEffects(record.other, record.strength);

    if (rows_.contains(record.marker)) {
        takeRow(record.marker);
    } else if (uint32_t leaving = markerLeavingRow(record.marker)) {
        Row row = takeRow(leaving);
        solveFor(row, leaving, record.marker);
        substitute(record.marker, row);
    }
    objective_.remove(record.marker);
    if (record.other) objective_.remove(record.other);
    optimize();
    return true;
}

bool Solver::hasConstraint(ConstraintId id) const { return records_.contains(id.value); }

double Solver::constant(ConstraintId id) const {
    const Record* record = records_.find(id.value);
    return record ? record->constant : 0;
}

// ---- Changing a constant in place.
//
// The constraint's row reads `expression + c + k·marker + … = 0`. With c → c + δ the same system
// holds for marker' = marker − δ/k, so only the constants of the rows that hold the marker move.

void Solver::applyConstantChange(const Record& record, double delta) {
    double shift = delta / record.markerCoefficient;
    if (Row* row = rows_.find(record.marker)) {
        row->constant -= shift;
        if (isRestricted(record.marker) && row->constant < 0) infeasible_.push_back(record.marker);
        return;
    }
    if (record.other) {
        if (Row* row = rows_.find(record.other)) {
            row->constant -= delta / record.otherCoefficient;
            if (row->constant < 0) infeasible_.push_back(record.other);
            return;
        }
    }
    if (const Column* column = columns_.find(record.marker)) {
        for (uint32_t basic : *column) {
            Row& row = *rows_.find(basic);
            row.constant += coefficient(row, record.marker) * shift;
            if (isRestricted(basic) && row.constant < 0) infeasible_.push_back(basic);
        }
    }
}

bool Solver::setConstant(ConstraintId id, double constant) {
    Record* record = records_.find(id.value);
    if (!record) return false;
    double delta = constant - record->constant;
    if (delta == 0) return true;
    record->constant = constant;
    Record copy = *record;
    applyConstantChange(copy, delta);
    if (dualOptimize() && !(isDummy(copy.marker) && rows_.contains(copy.marker) &&
                            !nearZero(rows_.find(copy.marker)->constant))) {
        return true;
    }
    // The required constraints contradict each other with the new constant: back to the old one.
    records_.find(id.value)->constant = constant - delta;
    applyConstantChange(copy, -delta);
    rows_.forEach([&](uint32_t basic, const Row& row) {
        if (isRestricted(basic) && row.constant < 0) infeasible_.push_back(basic);
    });
    dualOptimize();
    return false;
}

// ---- Edit variables.

bool Solver::addEditVariable(Variable variable, double strength) {
    if (edits_.contains(variable.id())) return false;
    ConstraintId id = addConstraint(LinearConstraint{Expression(variable) - value(variable), Relation::equal, strength});
    if (!id) return false;
    edits_[variable.id()] = id;
    return true;
}

bool Solver::removeEditVariable(Variable variable) {
    ConstraintId* id = edits_.find(variable.id());
    if (!id) return false;
    removeConstraint(*id);
    edits_.erase(variable.id());
    return true;
}

bool Solver::hasEditVariable(Variable variable) const { return edits_.contains(variable.id()); }

bool Solver::suggestValue(Variable variable, double value) {
    ConstraintId* id = edits_.find(variable.id());
    return id && setConstant(*id, -value);
}

}  // namespace layout
