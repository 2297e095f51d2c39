#include "KavrinStrEditView.h"

#include "FormText.h"
#include "HelpText.h"
#include "Identifiers.h"
#include "IndexSpinBox.h"
#include "KavrinStrEditDoc.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "OriginalPanel.h"
#include "RenumberingPreview.h"
#include "SavePrompt.h"
#include "StringTextEdit.h"
#include "TableEdits.h"
#include "TableHistory.h"
#include "TextBoxKeys.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>
#include <climits>

namespace kavrin {

namespace {

// The form's size in dialog units, and the text box's limit and margins.
constexpr int FORM_WIDTH_DLU = 361;
constexpr int FORM_HEIGHT_DLU = 224;
constexpr int TEXT_LEFT_MARGIN = 0;
constexpr int TEXT_RIGHT_MARGIN = 20;

QPushButton* MakeButton(QWidget* parent, const char* id, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(id));
    button->setAccessibleName(QString(caption).remove(u'&'));
    // Enter belongs to the text box; no button is pressed by it.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeIdentifierBox(QWidget* parent, const char* id, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(id));
    box->setAccessibleName(name);
    box->setReadOnly(true);
    return box;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

int ToSpinValue(std::uint32_t index) { return static_cast<int>(std::min<std::uint32_t>(index, INT_MAX)); }

// What the Edit menu calls an edit of the form on the undo history.
QString EditName(EditKind kind)
{
    switch (kind) {
    case EditKind::replaceText: return CKavrinStrEditView::tr("Apply Changes");
    case EditKind::insert: return CKavrinStrEditView::tr("Insert String");
    case EditKind::append:
    case EditKind::appendToGroup: return CKavrinStrEditView::tr("Append String");
    case EditKind::remove: return CKavrinStrEditView::tr("Remove String");
    }
    return {};
}

// "&Undo" alone, or followed by what it undoes.
QString MenuText(const QString& command, const QString& step)
{
    return step.isEmpty() ? command : CKavrinStrEditView::tr("%1 %2", "Undo or Redo, then what it undoes or redoes").arg(command, step);
}

} // namespace

CKavrinStrEditView::CKavrinStrEditView(QWidget* parent) : QWidget(parent)
{
    CreateControls();
    CreateKeys();
}

CKavrinStrEditView::~CKavrinStrEditView() = default;

void CKavrinStrEditView::CreateControls()
{
    setObjectName(QStringLiteral("IDD_STRING_FORM"));

    m_editText = new CStringTextEdit(this);
    m_editText->setObjectName(QStringLiteral("IDC_STRING_TEXT"));
    m_editText->setAccessibleName(tr("String text"));

    auto* btnGoTo = MakeButton(this, "IDC_GOTO", tr("G&oTo"));

    m_spinIndex = new CIndexSpinBox(this);
    m_spinIndex->setObjectName(QStringLiteral("IDC_INDEX_SPIN"));
    m_spinIndex->setAccessibleName(tr("Position"));
    m_spinIndex->setRange(0, 0);
    m_spinIndex->setWrapping(false);
    m_spinIndex->setGroupSeparatorShown(true);
    m_spinIndex->setAccelerated(true);
    // The spin's own line edit is the index box: it shows the position and
    // takes a typed one.
    if (auto* indexBox = m_spinIndex->findChild<QLineEdit*>()) {
        indexBox->setObjectName(QStringLiteral("IDC_INDEX_BOX"));
        indexBox->setAccessibleName(tr("Position"));
    }

    auto* btnBack = MakeButton(this, "IDC_BACK", tr("&Back"));
    auto* btnNext = MakeButton(this, "IDC_NEXT", tr("&Next"));
    m_editArrayId = MakeIdentifierBox(this, "IDC_ARRAY_ID", tr("Array ID"));
    m_editStringIndex = MakeIdentifierBox(this, "IDC_STRING_INDEX", tr("String Index"));
    auto* labelArrayId = MakeLabel(this, tr("Arra&y ID"), m_editArrayId);
    auto* labelStringIndex = MakeLabel(this, tr("String Inde&x"), m_editStringIndex);
    m_btnApply = MakeButton(this, "IDC_APPLY", tr("&Apply Changes"));
    m_btnRemove = MakeButton(this, "IDC_REMOVE", tr("&Remove"));
    m_btnInsert = MakeButton(this, "IDC_INSERT", tr("&Insert"));
    m_btnAppend = MakeButton(this, "IDC_APPEND", tr("A&ppend"));

    // The text box on top; under it four columns in three rows, each column
    // as wide as its widest control: a wider window widens the text box, not
    // the buttons.
    auto* grid = new QGridLayout;
    grid->addWidget(btnGoTo, 0, 0);
    grid->addWidget(m_spinIndex, 0, 1);
    grid->addWidget(labelArrayId, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(labelStringIndex, 0, 3, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(btnBack, 1, 0);
    grid->addWidget(btnNext, 1, 1);
    grid->addWidget(m_editArrayId, 1, 2);
    grid->addWidget(m_editStringIndex, 1, 3);
    grid->addWidget(m_btnApply, 2, 0);
    grid->addWidget(m_btnAppend, 2, 1);
    grid->addWidget(m_btnInsert, 2, 2);
    grid->addWidget(m_btnRemove, 2, 3);
    grid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editText, 1);
    layout->addLayout(grid);

    // The template's order.
    QWidget* order[] = {m_editText, btnGoTo, m_spinIndex, btnBack, btnNext, m_editArrayId,
                        m_editStringIndex, m_btnApply, m_btnRemove, m_btnInsert, m_btnAppend};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    auto command = [this](CommandId id) { OnTextBoxCommand(id); };
    auto* textBoxKeys = new CTextBoxKeys(CTextBoxKeys::Keys::all, command, this);
    for (std::size_t i = 1; i < std::size(order); ++i)
        textBoxKeys->Watch(order[i]);
    (new CTextBoxKeys(CTextBoxKeys::Keys::undoAndRedo, command, this))->Watch(m_editText);
    if (auto* indexBox = m_spinIndex->findChild<QLineEdit*>()) {
        textBoxKeys->Watch(indexBox);
        // Enter in the index box shows the position typed there.
        connect(indexBox, &QLineEdit::returnPressed, this, &CKavrinStrEditView::OnGoTo);
    }

    connect(btnNext, &QPushButton::clicked, this, &CKavrinStrEditView::OnNext);
    connect(btnBack, &QPushButton::clicked, this, &CKavrinStrEditView::OnBack);
    connect(btnGoTo, &QPushButton::clicked, this, &CKavrinStrEditView::OnGoTo);
    connect(m_btnApply, &QPushButton::clicked, this, &CKavrinStrEditView::OnApply);
    m_renumbering = std::make_unique<CRenumberingPreview>(*m_btnInsert, *m_btnRemove);
    connect(m_btnInsert, &QPushButton::clicked, this, &CKavrinStrEditView::OnInsert);
    connect(m_btnAppend, &QPushButton::clicked, this, &CKavrinStrEditView::OnAppend);
    connect(m_btnRemove, &QPushButton::clicked, this, &CKavrinStrEditView::OnRemove);
    // Typing, and any text not applied, decide what Undo and Redo do next.
    connect(m_editText, &QPlainTextEdit::undoAvailable, this, &CKavrinStrEditView::undoRedoChanged);
    connect(m_editText, &QPlainTextEdit::redoAvailable, this, &CKavrinStrEditView::undoRedoChanged);
    connect(m_editText, &QPlainTextEdit::textChanged, this, &CKavrinStrEditView::undoRedoChanged);
}

void CKavrinStrEditView::CreateKeys()
{
    // Back and Next from wherever the focus is on the form; only there, so
    // that controls around the form keep their own use of the keys.
    struct Key {
        const char* id;
        QString text; // as the Go menu lists it
        QKeyCombination keys;
        void (CKavrinStrEditView::*handler)();
    };
    for (const Key& key : {Key{"ID_FORM_BACK", tr("&Back"), Qt::ALT | Qt::Key_Left, &CKavrinStrEditView::OnBack},
                           Key{"ID_FORM_NEXT", tr("&Next"), Qt::ALT | Qt::Key_Right, &CKavrinStrEditView::OnNext}}) {
        auto* action = new QAction(key.text, this);
        action->setObjectName(QString::fromLatin1(key.id));
        action->setShortcut(QKeySequence(key.keys));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, key.handler);
        addAction(action);
    }
}

void CKavrinStrEditView::OnTextBoxCommand(CommandId id)
{
    switch (id) {
    case ID_EDIT_UNDO: OnEditUndo(); break;
    case ID_EDIT_REDO: OnEditRedo(); break;
    case ID_EDIT_CUT: OnEditCut(); break;
    case ID_EDIT_COPY: OnEditCopy(); break;
    case ID_EDIT_PASTE: OnEditPaste(); break;
    default: break;
    }
}

QAction* CKavrinStrEditView::FormAction(const char* id) const
{
    return findChild<QAction*>(QString::fromLatin1(id), Qt::FindDirectChildrenOnly);
}

void CKavrinStrEditView::SetOriginal(CTranslationOriginal* original)
{
    m_originalPanel = new COriginalPanel(*this, *static_cast<QVBoxLayout*>(layout()), *m_editText, *original);
}

void CKavrinStrEditView::SetUndoHistory(CTableHistory* history)
{
    m_undoHistory = history;
    connect(history, &CUndoHistory::changed, this, &CKavrinStrEditView::undoRedoChanged);
    emit undoRedoChanged();
}

CKavrinStrEditDoc* CKavrinStrEditView::GetDocument() const
{
    return static_cast<CKavrinStrEditDoc*>(CView::GetDocument());
}

QSize CKavrinStrEditView::sizeHint() const
{
    // Dialog units: a quarter of the average character width, an eighth of
    // the font's height.
    const QFontMetrics metrics(font());
    const QSize form(FORM_WIDTH_DLU * metrics.averageCharWidth() / 4, FORM_HEIGHT_DLU * metrics.height() / 8);
    return form.expandedTo(QWidget::sizeHint());
}

bool CKavrinStrEditView::IsLoaded() const
{
    const CKavrinStrEditDoc* doc = GetDocument();
    return doc && doc->m_bLoaded;
}

bool CKavrinStrEditView::HasRecords() const { return IsLoaded() && !GetDocument()->m_records.empty(); }

void CKavrinStrEditView::OnInitialUpdate()
{
    OnUpdate(nullptr, UpdateHint::everything);
    m_editText->SetLimitText(static_cast<int>(MAX_TEXT_LEN));
    m_editText->SetMargins(TEXT_LEFT_MARGIN, TEXT_RIGHT_MARGIN);
    m_btnInsert->setEnabled(false);
    m_btnRemove->setEnabled(false);
    // A help file that has gone since it was last read leaves its text shown.
    if (std::optional<QString> help = ReadHelpText())
        m_szHelpText = std::move(*help);
    // After File New the box would otherwise go on showing the string of the
    // table that was just closed until the window is next activated.
    if (!IsLoaded())
        m_editText->setPlainText(m_szHelpText);
}

void CKavrinStrEditView::OnActivateView(bool /*activate*/)
{
    if (!IsLoaded())
        m_editText->setPlainText(m_szHelpText);
}

void CKavrinStrEditView::changeEvent(QEvent* event)
{
    // Only a form that is a window of its own hears its activation; inside
    // the main window the frame passes it on.
    if (event->type() == QEvent::ActivationChange && isWindow())
        OnActivateView(isActiveWindow());
    QWidget::changeEvent(event);
}

void CKavrinStrEditView::OnUpdate(CView* /*sender*/, UpdateHint hint)
{
    switch (hint) {
    case UpdateHint::everything: break;
    case UpdateHint::asSaved: return; // the form shows no marks
    case UpdateHint::textsDecodedAnew:
        // The shown string stays; only its text reads anew. (Right after a
        // read the shown position may lie beyond the new table: the initial
        // update that follows shows it.)
        if (IsLoaded() && m_nCurrent < GetDocument()->m_nStringCount)
            ShowRecord(m_nCurrent);
        return;
    }
    m_nCurrent = 0;
    if (!IsLoaded()) {
        ShowNoTable();
        return;
    }
    if (!HasRecords()) {
        ShowEmptyTable();
        return;
    }
    ShowRecord(0);
    SetSpinRange();
    SetSpinPos(0);
    UpdateButtons();
    if (const std::optional<std::size_t> groupFirst = FindGroupStart(GetDocument()->Table()))
        m_nGroupFirst = static_cast<std::uint32_t>(*groupFirst);
}

void CKavrinStrEditView::OnTableChanged(const TableChanges& changes)
{
    if (!changes.textBatch) {
        if (!changes.changes.empty())
            ShowChange(changes.changes.back());
        return;
    }
    // A batch changes texts only: the form stays on its string and shows its
    // text as the batch left it, once, however many strings it touched.
    if (HasRecords() && m_nCurrent < GetDocument()->m_nStringCount)
        ShowCurrent();
}

// The form shows the string an edit touched (for a removal the one now in its
// place), in the new range.
void CKavrinStrEditView::ShowChange(const TableChange& change)
{
    if (!HasRecords()) {
        m_nCurrent = 0;
        if (IsLoaded())
            ShowEmptyTable();
        else
            ShowNoTable();
        return;
    }
    SetSpinRange();
    const std::size_t last = GetDocument()->m_nStringCount - std::size_t{1};
    m_nCurrent = static_cast<std::uint32_t>(std::min(change.position, last));
    ShowCurrent();
}

void CKavrinStrEditView::ShowRecord(std::uint32_t index)
{
    const StringRecord& record = GetDocument()->m_records.at(index);
    m_strArrayId = QString::number(record.nArrayId);
    m_strStringIndex = QString::number(record.nStringIndex);
    m_editArrayId->setText(m_strArrayId);
    m_editStringIndex->setText(m_strStringIndex);
    m_editText->setPlainText(TextForForm(TextOf(record), GetDocument()->GetCodePage()));
    emit recordShown(index);
}

void CKavrinStrEditView::EnableEdits()
{
    // Nothing may look as if it worked where it can do nothing.
    m_btnApply->setEnabled(HasRecords());
    m_btnAppend->setEnabled(IsLoaded());
}

void CKavrinStrEditView::ShowNoTable()
{
    // Nothing of a closed table stays on the form.
    m_strArrayId.clear();
    m_strStringIndex.clear();
    m_editArrayId->clear();
    m_editStringIndex->clear();
    m_spinIndex->setRange(0, 0);
    m_spinIndex->setValue(0);
    m_spinIndex->setEnabled(true);
    m_btnInsert->setEnabled(false);
    m_btnRemove->setEnabled(false);
    m_renumbering->Clear();
    EnableEdits();
    emit recordShown(std::nullopt);
}

void CKavrinStrEditView::ShowEmptyTable()
{
    // A table without strings: nothing to show, nothing to choose.
    ShowNoTable();
    m_editText->clear();
    m_spinIndex->setEnabled(false);
}

void CKavrinStrEditView::SetSpinRange()
{
    const std::uint32_t count = GetDocument()->m_nStringCount;
    m_spinIndex->setRange(0, count ? ToSpinValue(count - 1) : 0);
    m_spinIndex->setEnabled(count != 0);
}

void CKavrinStrEditView::SetSpinPos(std::uint32_t index) { m_spinIndex->setValue(ToSpinValue(index)); }

void CKavrinStrEditView::UpdateButtons()
{
    const bool added = !IsGameString(GetDocument()->m_records.at(m_nCurrent));
    m_btnInsert->setEnabled(added);
    m_btnRemove->setEnabled(added);
    m_renumbering->Update(GetDocument()->Table(), m_nCurrent);
    EnableEdits();
}

// Back, Next and GoTo end alike: the record at m_nCurrent on the form, the
// spin on it, Insert and Remove set for it.
void CKavrinStrEditView::ShowCurrent()
{
    ShowRecord(m_nCurrent);
    SetSpinPos(m_nCurrent);
    UpdateButtons();
}

void CKavrinStrEditView::OnNext()
{
    if (!HasRecords())
        return;
    m_nCurrent = m_nCurrent < GetDocument()->m_nStringCount - 1 ? m_nCurrent + 1 : 0;
    ShowCurrent();
}

void CKavrinStrEditView::OnBack()
{
    if (!HasRecords())
        return;
    m_nCurrent = m_nCurrent == 0 ? GetDocument()->m_nStringCount - 1 : m_nCurrent - 1;
    ShowCurrent();
}

void CKavrinStrEditView::OnGoTo()
{
    if (!HasRecords())
        return;
    // A position typed into the index box counts even before it was confirmed.
    m_spinIndex->interpretText();
    const std::uint32_t last = GetDocument()->m_nStringCount - 1;
    m_nCurrent = std::min(static_cast<std::uint32_t>(std::max(m_spinIndex->value(), 0)), last);
    ShowCurrent();
}

bool CKavrinStrEditView::TakeText()
{
    EncodeResult encoded = TextFromForm(m_editText->Text(), GetDocument()->GetCodePage());
    if (!encoded.ok()) {
        AfxMessageBox(MessageText(encoded.Refusal()), MB_OK, 0);
        return false;
    }
    QTextCursor cursor = m_editText->textCursor();
    cursor.clearSelection();
    m_editText->setTextCursor(cursor);
    m_editText->ensureCursorVisible();
    GetDocument()->m_pScratch = std::move(encoded.bytes);
    return true;
}

bool CKavrinStrEditView::Refused(const EditResult& result)
{
    if (result)
        return false;
    AfxMessageBox(MessageText(result.refusal()), MB_OK, 0);
    return true;
}

std::optional<std::size_t> CKavrinStrEditView::MakeEdit(EditKind kind, std::size_t cur)
{
    assert(m_undoHistory);
    CKavrinStrEditDoc& doc = *GetDocument();
    const std::string_view text = kind == EditKind::remove ? std::string_view() : std::string_view(doc.m_pScratch);
    PlannedEdit planned = PlanEdit(doc.Table(), kind, cur, text);
    if (Refused(planned) || !m_renumbering->Confirm(doc.Table(), planned.edit(), window()))
        return std::nullopt;
    // The box's typing has become this edit, so the next Undo undoes the edit.
    m_editText->document()->clearUndoRedoStacks();
    // The form shows its own edits itself, by the rules of each command, so
    // it is the one view the document does not tell; an undo or redo of the
    // edit later tells every view.
    m_undoHistory->Push(planned.TakeEdit(), EditName(kind), this);
    return planned.index();
}

void CKavrinStrEditView::ShowAfterEdit(std::optional<std::uint32_t> spinPos)
{
    SetSpinRange();
    if (spinPos)
        SetSpinPos(*spinPos);
    if (HasRecords())
        OnGoTo();
    else
        ShowEmptyTable();
}

// Each edit below makes the edit's refusal tests before it takes the text, so
// that a refused edit leaves the text box as it was. The document's Apply marks
// it modified.

bool CKavrinStrEditView::HoldsUnappliedText() const
{
    if (!HasRecords())
        return false;
    const EncodeResult taken = TextFromForm(m_editText->Text(), GetDocument()->GetCodePage());
    return !taken.ok() || taken.bytes != TextOf(GetDocument()->m_records.at(m_nCurrent));
}

bool CKavrinStrEditView::ApplyText()
{
    // A box that holds the shown string's text changes nothing, so nothing
    // needs saving.
    if (!HoldsUnappliedText())
        return true;
    CKavrinStrEditDoc& doc = *GetDocument();
    if (Refused(CheckReplaceText(doc.Table(), m_nCurrent)))
        return false;
    if (!TakeText() || !MakeEdit(EditKind::replaceText, m_nCurrent))
        return false;
    emit textApplied(m_nCurrent);
    return true;
}

bool CKavrinStrEditView::SettleUnappliedText()
{
    return SettleUnappliedText(tr("Apply the changes to the shown string before saving?"));
}

bool CKavrinStrEditView::SettleUnappliedText(const QString& question)
{
    if (!HoldsUnappliedText())
        return true;
    switch (AskQuestion(question, tr("&Apply"), window())) {
    case SaveAnswer::apply: return ApplyText();
    case SaveAnswer::discard: return true;
    case SaveAnswer::cancel: break;
    }
    return false;
}

void CKavrinStrEditView::OnApply() { ApplyText(); }

bool CKavrinStrEditView::SettleBeforeCommand()
{
    return SettleUnappliedText(tr("Apply the changes to the shown string?"));
}

std::optional<std::uint32_t> CKavrinStrEditView::CurrentPosition() const
{
    if (!HasRecords())
        return std::nullopt;
    return m_nCurrent;
}

bool CKavrinStrEditView::ShowString(std::uint32_t position, bool settled)
{
    if (!HasRecords() || position >= GetDocument()->m_nStringCount)
        return false;
    if (!settled && !SettleBeforeCommand())
        return false;
    m_nCurrent = position;
    ShowCurrent();
    return true;
}

void CKavrinStrEditView::SelectText(int start, int length)
{
    QTextCursor cursor = m_editText->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    m_editText->setTextCursor(cursor);
    m_editText->ensureCursorVisible();
    FocusText();
}

void CKavrinStrEditView::FocusText()
{
    // A find dialog of the window's own may hold the focus: the box takes it
    // within the form's window.
    m_editText->setFocus(Qt::OtherFocusReason);
}

void CKavrinStrEditView::TypeInPlace(const QString& text)
{
    // One step of the box's own undo, as typing is.
    QTextCursor cursor(m_editText->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    m_editText->setTextCursor(cursor);
    FocusText();
}

void CKavrinStrEditView::OnInsert()
{
    if (!HasRecords())
        return;
    CKavrinStrEditDoc& doc = *GetDocument();
    if (Refused(CheckInsertString(doc.Table(), m_nCurrent)))
        return;
    if (!TakeText() || !MakeEdit(EditKind::insert, m_nCurrent))
        return;
    // The spin is left where it is: normally on the new record.
    ShowAfterEdit(std::nullopt);
}

void CKavrinStrEditView::OnAppend()
{
    if (!IsLoaded())
        return;
    CKavrinStrEditDoc& doc = *GetDocument();
    // In a table without strings there is no current record: the new string
    // simply goes to the end.
    const std::size_t cur = HasRecords() ? m_nCurrent : doc.m_records.size();
    const bool toGroup = HasRecords() && doc.m_records[cur].nArrayId == GROUP_ARRAY_ID;
    if (Refused(CheckAppendString(doc.Table(), cur)) || !TakeText())
        return;
    if (toGroup) {
        // The group search afresh: the start and the end of the first run.
        const std::optional<std::size_t> first = FindGroupStart(doc.Table());
        const std::optional<std::size_t> last = first ? FindGroupEnd(doc.Table(), *first) : std::nullopt;
        assert(first && last);
        m_nGroupFirst = static_cast<std::uint32_t>(*first);
        m_nGroupLast = static_cast<std::uint32_t>(*last);
    }
    const std::optional<std::size_t> edited = MakeEdit(toGroup ? EditKind::appendToGroup : EditKind::append, cur);
    if (!edited)
        return;
    // A group append puts the new string right behind the run.
    assert(!toGroup || *edited == *m_nGroupLast + std::size_t{1});
    ShowAfterEdit(static_cast<std::uint32_t>(*edited));
}

void CKavrinStrEditView::OnRemove()
{
    if (!HasRecords())
        return;
    if (!MakeEdit(EditKind::remove, m_nCurrent))
        return;
    // The spin is left where it is: the record that followed the removed one,
    // or the new last record when the last one went.
    ShowAfterEdit(std::nullopt);
}

bool CKavrinStrEditView::CanUndoTable() const { return m_undoHistory && m_undoHistory->CanUndo(); }

bool CKavrinStrEditView::CanRedoTable() const
{
    // A redo shows the string it touched in place of what the box holds:
    // text typed since the last undo would be lost without a word, so the
    // redo waits until that typing is undone. Undo reaches the table only
    // then anyway.
    return m_undoHistory && m_undoHistory->CanRedo() && !m_editText->document()->isUndoAvailable();
}

QString CKavrinStrEditView::UndoStep() const
{
    if (m_editText->document()->isUndoAvailable())
        return tr("Typing");
    return CanUndoTable() ? m_undoHistory->UndoText() : QString();
}

QString CKavrinStrEditView::RedoStep() const
{
    if (m_editText->document()->isRedoAvailable())
        return tr("Typing");
    return CanRedoTable() ? m_undoHistory->RedoText() : QString();
}

QString CKavrinStrEditView::UndoText() const { return MenuText(tr("&Undo"), UndoStep()); }
QString CKavrinStrEditView::RedoText() const { return MenuText(tr("&Redo"), RedoStep()); }

// An undone or redone table edit reaches the form as an edit from elsewhere:
// it shows the string the edit touched.
void CKavrinStrEditView::OnEditUndo()
{
    if (m_editText->document()->isUndoAvailable())
        m_editText->undo();
    else if (CanUndoTable())
        m_undoHistory->Undo();
}

void CKavrinStrEditView::OnEditRedo()
{
    if (m_editText->document()->isRedoAvailable())
        m_editText->redo();
    else if (CanRedoTable())
        m_undoHistory->Redo();
}

void CKavrinStrEditView::OnEditCut() { m_editText->cut(); }
void CKavrinStrEditView::OnEditCopy() { m_editText->copy(); }
void CKavrinStrEditView::OnEditPaste() { m_editText->paste(); }

} // namespace kavrin
