<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CApplication</name>
    <message>
        <source>The command was not carried out: there is not enough memory.</source>
        <translation>Команда не выполнена: недостаточно памяти.</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Kavrin String File (*.str)</source>
        <translation>Файл строк Kavrin (*.str)</translation>
    </message>
</context>
<context>
    <name>CMemoryToolCommand</name>
    <message>
        <source>TMX files (*.tmx)</source>
        <translation>Файлы TMX (*.tmx)</translation>
    </message>
    <message>
        <source>Adding the translation to the memory...</source>
        <translation>Добавление перевода в память...</translation>
    </message>
    <message>
        <source>Added %1 units to the memory (%2 there already).</source>
        <translation>Добавлено в память единиц: %1 (уже были: %2).</translation>
    </message>
    <message>
        <source>Import TMX</source>
        <translation>Импорт TMX</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 units cannot be taken as they stand, the first at line %2: %3.</source>
        <translation>Ничего не импортировано: единиц, которые нельзя взять как есть: %1, первая в строке %2: %3.</translation>
    </message>
    <message>
        <source>Importing the TMX file...</source>
        <translation>Импорт файла TMX...</translation>
    </message>
    <message>
        <source>Imported %1 units (%2 there already).</source>
        <translation>Импортировано единиц: %1 (уже были: %2).</translation>
    </message>
    <message>
        <source>Exporting the memory...</source>
        <translation>Экспорт памяти...</translation>
    </message>
    <message>
        <source>Exported %1 units.</source>
        <translation>Экспортировано единиц: %1.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Remove What Came From a File</source>
        <translation>Удалить пришедшее из файла</translation>
    </message>
    <message>
        <source>Removing what came from the file...</source>
        <translation>Удаление пришедшего из файла...</translation>
    </message>
    <message>
        <source>Removed %1 units left with no other origin.</source>
        <translation>Удалено единиц без другого источника: %1.</translation>
    </message>
</context>
<context>
    <name>CPretranslateCommand</name>
    <message>
        <source>Looking up the untranslated strings in the translation memory...</source>
        <translation>Поиск непереведённых строк в памяти переводов...</translation>
    </message>
    <message>
        <source>Pre-translation needs an original: open one with File, Open Original.</source>
        <translation>Для чернового перевода нужен оригинал: откройте его через Файл, Открыть оригинал.</translation>
    </message>
    <message>
        <source>No untranslated string has a match in the translation memory.</source>
        <translation>Ни для одной непереведённой строки нет совпадения в памяти переводов.</translation>
    </message>
    <message>
        <source>Pre-translate (%1 strings)</source>
        <translation>Черновой перевод (строк: %1)</translation>
    </message>
    <message>
        <source>Pre-translated %1 strings (%2 with several translations to choose from).</source>
        <translation>Переведено начерно строк: %1 (с несколькими переводами на выбор: %2).</translation>
    </message>
    <message>
        <source>Pre-translate (1 string)</source>
        <translation>Черновой перевод (1 строка)</translation>
    </message>
    <message>
        <source>%1 of them took a fuzzy match and are to be reviewed. Show them in the string list?</source>
        <translation>Строк с нечётким совпадением, требующих проверки: %1. Показать их в списке строк?</translation>
    </message>
</context>
<context>
    <name>CPrintCommands</name>
    <message>
        <source>Cannot print %1: the printer could not be started.</source>
        <translation>Не удаётся напечатать %1: не удалось запустить принтер.</translation>
    </message>
    <message>
        <source>Cannot print %1: no printer is set up.</source>
        <translation>Не удаётся напечатать %1: принтер не настроен.</translation>
    </message>
    <message>
        <source>Cannot print %1: there is no printer named &quot;%2&quot;.</source>
        <translation>Не удаётся напечатать %1: нет принтера с именем «%2».</translation>
    </message>
</context>
<context>
    <name>CPrintProgress</name>
    <message>
        <source>Laying out the pages of %1...</source>
        <translation>Разбивка %1 на страницы...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Печать страницы %1 из %2...</translation>
    </message>
    <message>
        <source>Preparing page %1 of %2 of the preview...</source>
        <translation>Подготовка страницы %1 из %2 для предпросмотра...</translation>
    </message>
</context>
<context>
    <name>CRenumberingPreview</name>
    <message>
        <source>Renumbers no string</source>
        <translation>Не перенумеровывает ни одной строки</translation>
    </message>
    <message>
        <source>Renumbers %1 to %2</source>
        <translation>Перенумеровывает %1 в %2</translation>
    </message>
    <message>
        <source>Renumbers %1 ... %2 to %3 ... %4</source>
        <translation>Перенумеровывает %1 ... %2 в %3 ... %4</translation>
    </message>
    <message>
        <source>The table is full: a table of %1 strings or more takes no further string.</source>
        <translation>Таблица заполнена: в таблицу из %1 и более строк нельзя добавить ещё одну строку.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>&amp;Go On</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>This edit gives %1 added strings new identifiers. Go on?</source>
        <translation>Это изменение даст новые идентификаторы добавленным строкам (%1). Продолжить?</translation>
    </message>
    <message>
        <source>%1 renumbers %2 added string</source>
        <translation>%1: перенумеровывается %2 добавленная строка</translation>
    </message>
    <message>
        <source>%1 renumbers %2 added strings</source>
        <translation>%1: перенумеровывается добавленных строк: %2</translation>
    </message>
</context>
<context>
    <name>CSaveBackups</name>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Сохранить &amp;без резервной копии</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CSpellAllCommand</name>
    <message>
        <source>Checking the spelling of every string...</source>
        <translation>Проверка орфографии всех строк...</translation>
    </message>
    <message>
        <source>Strings checked for spelling in %1: %2; with a misspelled word: %3.</source>
        <translation>Строк с проверенной орфографией (%1): %2; со словом с ошибкой: %3.</translation>
    </message>
    <message>
        <source>Untranslated strings are not checked (%1).</source>
        <translation>Непереведённые строки не проверяются (%1).</translation>
    </message>
    <message>
        <source>Show them in the string list?</source>
        <translation>Показать их в списке строк?</translation>
    </message>
</context>
<context>
    <name>CTablePrinter</name>
    <message>
        <source>String Index</source>
        <translation>Индекс строки</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID массива</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Центральноевропейская</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Западноевропейская</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтийская</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамская</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>Compare With</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Take the Other Text</source>
        <translation>Взять другой текст</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>, </source>
        <comment>between two choices</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last choice</comment>
        <translation> или </translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its name: choose %2, or name it %3.</source>
        <translation>По имени %1 не понять его формат: выберите %2 или назовите файл %3.</translation>
    </message>
    <message>
        <source>Give the language of the original and the language of the translation, such as en and de.</source>
        <translation>Укажите язык оригинала и язык перевода, например en и ru.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag: give one such as en, de or pt-BR.</source>
        <translation>«%1» — не код языка: укажите код вида en, ru или pt-BR.</translation>
    </message>
    <message>
        <source>Import (1 string)</source>
        <translation>Импорт (1 строка)</translation>
    </message>
    <message>
        <source>Import (%1 strings)</source>
        <translation>Импорт (строк: %1)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Об&amp;зор...</translation>
    </message>
    <message>
        <source>Translation files (%1)</source>
        <translation>Файлы переводов (%1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a spelling dictionary: language (country)</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>The text cannot be stored: character %1 is a NUL character (U+0000), which a text cannot hold.</source>
        <translation>Текст нельзя сохранить: символ %1 — это символ NUL (U+0000), которого в тексте быть не может.</translation>
    </message>
    <message>
        <source>The text cannot be stored: the character %1 at character %2 is not in the string file&apos;s code page (%3).</source>
        <translation>Текст нельзя сохранить: символа %1 в позиции %2 нет в кодовой странице файла строк (%3).</translation>
    </message>
    <message>
        <source>The text is not valid Unicode at character %1.</source>
        <translation>Текст не является правильным Unicode в символе %1.</translation>
    </message>
    <message>
        <source>The text cannot be stored: a backslash followed by &quot;n&quot; at character %1 would be read back as a line break.</source>
        <translation>Текст нельзя сохранить: обратная косая черта с «n» после неё в позиции %1 будет прочитана как перевод строки.</translation>
    </message>
    <message>
        <source>The text cannot be stored: it holds a NUL character (U+0000) at character %1.</source>
        <translation>Текст нельзя сохранить: в позиции %1 стоит символ NUL (U+0000).</translation>
    </message>
    <message>
        <source>The text is too long: it takes %1 characters (a line break takes two), and a string holds at most %2.</source>
        <translation>Текст слишком длинный: он занимает символов: %1 (перевод строки — два), а строка вмещает не более %2.</translation>
    </message>
</context>
<context>
    <name>SavePrompt</name>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SearchMessages</name>
    <message>
        <source>The regular expression is not valid: %1 (at character %2).</source>
        <translation>Недопустимое регулярное выражение: %1 (в символе %2).</translation>
    </message>
    <message>
        <source>Not an identifier pair: give %1, or @ARRAYID alone.</source>
        <translation>Это не пара идентификаторов: укажите %1 или только @ARRAYID.</translation>
    </message>
</context>
<context>
    <name>StringFilter</name>
    <message>
        <source>There is no state is:%1 (the states are %2).</source>
        <translation>Состояния is:%1 нет (есть состояния %2).</translation>
    </message>
    <message>
        <source>No original is open: the states come from one (File, Open Original...).</source>
        <translation>Оригинал не открыт: состояния берутся из него (Файл, Открыть оригинал...).</translation>
    </message>
    <message>
        <source>The spelling of the strings is not checked yet: Tools, Check Spelling of All Strings.</source>
        <translation>Орфография строк ещё не проверена: Утилиты, Проверить орфографию всех строк.</translation>
    </message>
</context>
<context>
    <name>TableEdits</name>
    <message>
        <source>Error: This program will not grow original portions of Kavrin.str</source>
        <translation>Ошибка: эта программа не расширяет исходные части Kavrin.str</translation>
    </message>
    <message>
        <source>Error: This program will not delete original portions of Kavrin.str</source>
        <translation>Ошибка: эта программа не удаляет исходные части Kavrin.str</translation>
    </message>
    <message>
        <source>Maximum total string has been reached</source>
        <translation>Достигнуто наибольшее число строк</translation>
    </message>
    <message>
        <source>Maximum total strings has been reached</source>
        <translation>Достигнуто наибольшее число строк.</translation>
    </message>
    <message>
        <source>There is no string to change: the table holds no strings.</source>
        <translation>Нет строки для изменения: в таблице нет строк.</translation>
    </message>
    <message>
        <source>There is no string at position %1: the table holds %2 strings.</source>
        <translation>В позиции %1 нет строки: строк в таблице: %2.</translation>
    </message>
    <message>
        <source>No identifiers are left for added strings: this edit would need an Array ID above 65535.</source>
        <translation>Для добавленных строк не осталось идентификаторов: этому изменению нужен ID массива больше 65535.</translation>
    </message>
    <message>
        <source>This edit would give a string the identifiers %1, which the string at position %2 already holds.</source>
        <translation>Это изменение дало бы строке идентификаторы %1, которые уже есть у строки в позиции %2.</translation>
    </message>
    <message>
        <source>There is no group to append to: no string has the Array ID %1.</source>
        <translation>Нет группы для добавления: ни у одной строки нет ID массива %1.</translation>
    </message>
    <message>
        <source>The group is full: its first run ends at String Index %1, so a string appended to it would no longer have the Array ID %2.</source>
        <translation>Группа заполнена: её первый ряд заканчивается на индексе строки %1, поэтому у добавленной строки уже не было бы ID массива %2.</translation>
    </message>
    <message>
        <source>There is no text to replace.</source>
        <translation>Нет текста для замены.</translation>
    </message>
</context>
<context>
    <name>kavrin::CAboutDialog</name>
    <message>
        <source>About KavrinStrEdit</source>
        <translation>О программе KavrinStrEdit</translation>
    </message>
    <message>
        <source>KavrinStrEdit Version %1</source>
        <translation>KavrinStrEdit, версия %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kavrin::CBackupSwitch</name>
    <message>
        <source>Keep &amp;Backups</source>
        <translation>Хранить &amp;резервные копии</translation>
    </message>
    <message>
        <source>Keep each file as it was before its first save as NAME.str.bak</source>
        <translation>Сохранять каждый файл в виде до первой записи как ИМЯ.str.bak</translation>
    </message>
</context>
<context>
    <name>kavrin::CCodePageGuessBar</name>
    <message>
        <source>Code page guess</source>
        <translation>Предполагаемая кодовая страница</translation>
    </message>
    <message>
        <source>&amp;Switch</source>
        <translation>Пе&amp;реключить</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>С&amp;крыть</translation>
    </message>
    <message>
        <source>The texts look like %1.</source>
        <translation>Похоже, тексты в кодировке %1.</translation>
    </message>
</context>
<context>
    <name>kavrin::CCodePageMenu</name>
    <message>
        <source>&amp;Central European (Windows-1250)</source>
        <translation>&amp;Центральноевропейская (Windows-1250)</translation>
    </message>
    <message>
        <source>C&amp;yrillic (Windows-1251)</source>
        <translation>&amp;Кириллица (Windows-1251)</translation>
    </message>
    <message>
        <source>&amp;Western European (Windows-1252)</source>
        <translation>&amp;Западноевропейская (Windows-1252)</translation>
    </message>
    <message>
        <source>&amp;Greek (Windows-1253)</source>
        <translation>&amp;Греческая (Windows-1253)</translation>
    </message>
    <message>
        <source>&amp;Turkish (Windows-1254)</source>
        <translation>&amp;Турецкая (Windows-1254)</translation>
    </message>
    <message>
        <source>&amp;Hebrew (Windows-1255)</source>
        <translation>&amp;Иврит (Windows-1255)</translation>
    </message>
    <message>
        <source>&amp;Arabic (Windows-1256)</source>
        <translation>&amp;Арабская (Windows-1256)</translation>
    </message>
    <message>
        <source>&amp;Baltic (Windows-1257)</source>
        <translation>&amp;Балтийская (Windows-1257)</translation>
    </message>
    <message>
        <source>&amp;Vietnamese (Windows-1258)</source>
        <translation>&amp;Вьетнамская (Windows-1258)</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>&amp;Кодовая страница</translation>
    </message>
    <message>
        <source>Use for &amp;New Files</source>
        <translation>Использовать для &amp;новых файлов</translation>
    </message>
</context>
<context>
    <name>kavrin::CCompareDialog</name>
    <message>
        <source>changed</source>
        <translation>изменены</translation>
    </message>
    <message>
        <source>only there</source>
        <translation>только там</translation>
    </message>
    <message>
        <source>only here</source>
        <translation>только здесь</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>перемещены</translation>
    </message>
    <message>
        <source>The strings are the same as in %1.</source>
        <translation>Строки те же, что и в %1.</translation>
    </message>
    <message>
        <source>Against %1: %2, %3, %4, %5.</source>
        <translation>По сравнению с %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Сравнение с %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Этот файл</translation>
    </message>
    <message>
        <source>The other file</source>
        <translation>Другой файл</translation>
    </message>
    <message>
        <source>&amp;Take the other text</source>
        <translation>Взять &amp;другой текст</translation>
    </message>
</context>
<context>
    <name>kavrin::CExchangeDialog</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>&amp;Translation file to write:</source>
        <translation>Записываемый &amp;файл перевода:</translation>
    </message>
    <message>
        <source>&amp;Translation file:</source>
        <translation>&amp;Файл перевода:</translation>
    </message>
    <message>
        <source>By the file&apos;s extension</source>
        <translation>По расширению файла</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>Фор&amp;мат:</translation>
    </message>
    <message>
        <source>&amp;Original (optional):</source>
        <translation>Ори&amp;гинал (необязательно):</translation>
    </message>
    <message>
        <source>&amp;Source language:</source>
        <translation>&amp;Исходный язык:</translation>
    </message>
    <message>
        <source>Ta&amp;rget language:</source>
        <translation>&amp;Язык перевода:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>CSV se&amp;parator:</source>
        <translation>&amp;Разделитель CSV:</translation>
    </message>
    <message>
        <source>&amp;Keep texts that are still the original&apos;s as translated</source>
        <translation>&amp;Считать переведёнными тексты, ещё совпадающие с оригиналом</translation>
    </message>
    <message>
        <source>Take translations whose &amp;source text has changed</source>
        <translation>Брать переводы, исходный &amp;текст которых изменился</translation>
    </message>
    <message>
        <source>Take f&amp;uzzy translations</source>
        <translation>Брать &amp;неточные переводы</translation>
    </message>
</context>
<context>
    <name>kavrin::CFindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>&amp;Заменить на:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Только &amp;слово целиком</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Регулярное &amp;выражение</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>За&amp;менить</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Заменить вс&amp;е</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
</context>
<context>
    <name>kavrin::CFormStatusFields</name>
    <message>
        <source>The text box takes at most %1 characters.</source>
        <translation>Поле текста вмещает не более %1 символов.</translation>
    </message>
    <message>
        <source>1 string</source>
        <translation>1 строка</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>строк: %1</translation>
    </message>
    <message>
        <source>Position %1 · %2</source>
        <translation>Позиция %1 · %2</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 символов</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Не применено</translation>
    </message>
</context>
<context>
    <name>kavrin::CGlossaryCommands</name>
    <message>
        <source>No glossary is open for this file. Open one or start a new one now?</source>
        <translation>Для этого файла не открыт глоссарий. Открыть его или начать новый сейчас?</translation>
    </message>
    <message>
        <source>A term comes from the original: open the original first (File, Open Original...).</source>
        <translation>Термин берётся из оригинала: сначала откройте оригинал (Файл, Открыть оригинал...).</translation>
    </message>
    <message>
        <source>Select the term in the original and its translation in the text box first.</source>
        <translation>Сначала выделите термин в оригинале и его перевод в текстовом поле.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot; is in the glossary already.</source>
        <translation>«%1» как «%2» уже есть в глоссарии.</translation>
    </message>
    <message>
        <source>The term was not added. %1</source>
        <translation>Термин не добавлен. %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot; is added to the glossary.</source>
        <translation>«%1» как «%2» добавлен в глоссарий.</translation>
    </message>
    <message>
        <source>The glossary was not opened. %1</source>
        <translation>Глоссарий не открыт. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CGlossaryDialog</name>
    <message>
        <source>Glossaries (*.tbx *.csv)</source>
        <translation>Глоссарии (*.tbx *.csv)</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Глоссарий</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Со&amp;здать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Close &amp;Glossary</source>
        <translation>Закрыть &amp;глоссарий</translation>
    </message>
    <message>
        <source>Sea&amp;rch:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>Search the terms</source>
        <translation>Поиск по терминам</translation>
    </message>
    <message>
        <source>&amp;Terms:</source>
        <translation>&amp;Термины:</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Термины</translation>
    </message>
    <message>
        <source>Source Term</source>
        <translation>Исходный термин</translation>
    </message>
    <message>
        <source>Target Term</source>
        <translation>Целевой термин</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Ne&amp;w Term</source>
        <translation>Новый терми&amp;н</translation>
    </message>
    <message>
        <source>&amp;Delete Term</source>
        <translation>&amp;Удалить термин</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>No glossary is open for this file. Start a new one or open one.</source>
        <translation>Для этого файла не открыт глоссарий. Начните новый или откройте существующий.</translation>
    </message>
    <message>
        <source>A new glossary, not saved yet.</source>
        <translation>Новый глоссарий, ещё не сохранён.</translation>
    </message>
    <message>
        <source>The glossary: %1</source>
        <translation>Глоссарий: %1</translation>
    </message>
    <message>
        <source>Save changes to the glossary %1?</source>
        <translation>Сохранить изменения глоссария %1?</translation>
    </message>
    <message>
        <source>Open Glossary</source>
        <translation>Открыть глоссарий</translation>
    </message>
    <message>
        <source>The glossary was not opened. %1</source>
        <translation>Глоссарий не открыт. %1</translation>
    </message>
    <message>
        <source>The glossary was not saved: the term &quot;%1&quot; needs both a source term and a target term.</source>
        <translation>Глоссарий не сохранён: термину «%1» нужны и исходный, и целевой термин.</translation>
    </message>
    <message>
        <source>The glossary was not saved. %1</source>
        <translation>Глоссарий не сохранён. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CGoCommands</name>
    <message>
        <source>No original is open.</source>
        <translation>Оригинал не открыт.</translation>
    </message>
    <message>
        <source>The strings are still being checked against the original.</source>
        <translation>Строки ещё сверяются с оригиналом.</translation>
    </message>
    <message>
        <source>Went round from the first string to the last.</source>
        <translation>Переход по кругу от первой строки к последней.</translation>
    </message>
    <message>
        <source>Went round from the last string to the first.</source>
        <translation>Переход по кругу от последней строки к первой.</translation>
    </message>
    <message>
        <source>No string is untranslated.</source>
        <translation>Непереведённых строк нет.</translation>
    </message>
    <message>
        <source>No string has warnings.</source>
        <translation>Строк с предупреждениями нет.</translation>
    </message>
    <message>
        <source>No string is left untranslated.</source>
        <translation>Непереведённых строк не осталось.</translation>
    </message>
    <message>
        <source>The original has no string with this key.</source>
        <translation>В оригинале нет строки с этим ключом.</translation>
    </message>
</context>
<context>
    <name>kavrin::CGoToPairDialog</name>
    <message>
        <source>Go To Pair</source>
        <translation>Переход к паре</translation>
    </message>
    <message>
        <source>&amp;Identifier pair:</source>
        <translation>&amp;Пара идентификаторов:</translation>
    </message>
</context>
<context>
    <name>kavrin::CImportErrorsDialog</name>
    <message>
        <source>1 error</source>
        <translation>1 ошибка</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>ошибок: %1</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 предупреждение</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>предупреждений: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>No text would change</source>
        <translation>Ни один текст не изменится</translation>
    </message>
    <message>
        <source>1 text can be imported</source>
        <translation>Можно импортировать 1 текст</translation>
    </message>
    <message>
        <source>%1 texts can be imported</source>
        <translation>Можно импортировать текстов: %1</translation>
    </message>
    <message>
        <source>%1 in %2. %3.</source>
        <translation>%1 в %2. %3.</translation>
    </message>
    <message>
        <source>%1 in %2. %3; the entries with errors are left out.</source>
        <translation>%1 в %2. %3; записи с ошибками пропускаются.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message>
        <source>Import the valid texts</source>
        <translation>Импортировать правильные тексты</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>kavrin::CKavrinStrEditView</name>
    <message>
        <source>Apply Changes</source>
        <translation>Применение изменений</translation>
    </message>
    <message>
        <source>Insert String</source>
        <translation>Вставка строки</translation>
    </message>
    <message>
        <source>Append String</source>
        <translation>Добавление строки</translation>
    </message>
    <message>
        <source>Remove String</source>
        <translation>Удаление строки</translation>
    </message>
    <message>
        <source>String text</source>
        <translation>Текст строки</translation>
    </message>
    <message>
        <source>G&amp;oTo</source>
        <translation>Пере&amp;йти</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID массива</translation>
    </message>
    <message>
        <source>String Index</source>
        <translation>Индекс строки</translation>
    </message>
    <message>
        <source>Arra&amp;y ID</source>
        <translation>ID &amp;массива</translation>
    </message>
    <message>
        <source>String Inde&amp;x</source>
        <translation>Индекс с&amp;троки</translation>
    </message>
    <message>
        <source>&amp;Apply Changes</source>
        <translation>Применить &amp;изменения</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>A&amp;ppend</source>
        <translation>Д&amp;обавить</translation>
    </message>
    <message>
        <source>Apply the changes to the shown string before saving?</source>
        <translation>Применить изменения к показанной строке перед сохранением?</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Apply the changes to the shown string?</source>
        <translation>Применить изменения к показанной строке?</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then what it undoes or redoes</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kavrin::CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Ср&amp;авнить с...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Пред&amp;варительный просмотр</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Пара&amp;метры печати...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Найти &amp;ранее</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>&amp;Заменить...</translation>
    </message>
    <message>
        <source>&amp;Go To Pair...</source>
        <translation>Перейти к пар&amp;е...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>String &amp;List</source>
        <translation>&amp;Список строк</translation>
    </message>
    <message>
        <source>&amp;Filter Strings</source>
        <translation>&amp;Фильтр строк</translation>
    </message>
    <message>
        <source>&amp;About KavrinStrEdit...</source>
        <translation>&amp;О программе KavrinStrEdit...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Следующая панель</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Предыдущая панель</translation>
    </message>
    <message>
        <source>Open Ori&amp;ginal...</source>
        <translation>Открыть ори&amp;гинал...</translation>
    </message>
    <message>
        <source>&amp;Close Original</source>
        <translation>&amp;Закрыть оригинал</translation>
    </message>
    <message>
        <source>Next &amp;Untranslated</source>
        <translation>Следующая непереведённа&amp;я</translation>
    </message>
    <message>
        <source>&amp;Previous Untranslated</source>
        <translation>&amp;Предыдущая непереведённая</translation>
    </message>
    <message>
        <source>Next with &amp;Warnings</source>
        <translation>Следующая с пр&amp;едупреждениями</translation>
    </message>
    <message>
        <source>Previous with W&amp;arnings</source>
        <translation>Предыдущая с предупре&amp;ждениями</translation>
    </message>
    <message>
        <source>Apply and Next Un&amp;translated</source>
        <translation>Применить и к с&amp;ледующей непереведённой</translation>
    </message>
    <message>
        <source>&amp;Copy Original</source>
        <translation>&amp;Копировать оригинал</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Недавний файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>П&amp;ереход</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Su&amp;ggestions</source>
        <translation>По&amp;дсказки</translation>
    </message>
    <message>
        <source>Pre-tr&amp;anslate...</source>
        <translation>&amp;Черновой перевод из памяти...</translation>
    </message>
    <message>
        <source>Translation &amp;Memory...</source>
        <translation>&amp;Память переводов...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ути&amp;литы</translation>
    </message>
    <message>
        <source>Ter&amp;ms</source>
        <translation>&amp;Термины</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Глоссарий...</translation>
    </message>
    <message>
        <source>Add &amp;Term</source>
        <translation>&amp;Добавить термин</translation>
    </message>
</context>
<context>
    <name>kavrin::CMemoryDialog</name>
    <message>
        <source>Translation Memory</source>
        <translation>Память переводов</translation>
    </message>
    <message>
        <source>The memory: %1</source>
        <translation>Память: %1</translation>
    </message>
    <message>
        <source>&amp;Units by languages:</source>
        <translation>&amp;Единицы по языкам:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Целевой</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Добавить файлы...</translation>
    </message>
    <message>
        <source>&amp;Import TMX...</source>
        <translation>&amp;Импорт TMX...</translation>
    </message>
    <message>
        <source>&amp;Export TMX...</source>
        <translation>Э&amp;кспорт TMX...</translation>
    </message>
    <message>
        <source>&amp;Remove What Came From a File...</source>
        <translation>&amp;Удалить пришедшее из файла...</translation>
    </message>
    <message>
        <source>%1 units from %2 files</source>
        <translation>Единиц: %1 из файлов: %2</translation>
    </message>
</context>
<context>
    <name>kavrin::CMemoryFilesDialog</name>
    <message>
        <source>Add Files to the Memory</source>
        <translation>Добавить файлы в память</translation>
    </message>
    <message>
        <source>&amp;Original:</source>
        <translation>Ори&amp;гинал:</translation>
    </message>
    <message>
        <source>&amp;Code page of its texts:</source>
        <translation>&amp;Кодовая страница его текстов:</translation>
    </message>
    <message>
        <source>&amp;Translation:</source>
        <translation>П&amp;еревод:</translation>
    </message>
    <message>
        <source>Code &amp;page of its texts:</source>
        <translation>Кодовая &amp;страница его текстов:</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalCommands</name>
    <message>
        <source>The original was not opened. %1</source>
        <translation>Оригинал не открыт. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalDialog</name>
    <message>
        <source>Open Original</source>
        <translation>Открытие оригинала</translation>
    </message>
    <message>
        <source>&amp;Original:</source>
        <translation>Ори&amp;гинал:</translation>
    </message>
    <message>
        <source>&amp;Code page of its texts:</source>
        <translation>&amp;Кодовая страница его текстов:</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalPanel</name>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Origina&amp;l</source>
        <translation>Ори&amp;гинал</translation>
    </message>
    <message>
        <source>Check results</source>
        <translation>Результаты проверок</translation>
    </message>
    <message>
        <source>Checking the strings against the original…</source>
        <translation>Строки сверяются с оригиналом…</translation>
    </message>
    <message>
        <source>Not in the original</source>
        <translation>Нет в оригинале</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kavrin::COutsideChanges</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Перезагрузить</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Оставить мою</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Reload it?</source>
        <translation>%1 изменён другой программой. Перезагрузить?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>П&amp;ерезаписать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was read. Overwrite it?</source>
        <translation>%1 изменён другой программой после чтения. Перезаписать?</translation>
    </message>
</context>
<context>
    <name>kavrin::CPretranslateDialog</name>
    <message>
        <source>Pre-translate</source>
        <translation>Черновой перевод</translation>
    </message>
    <message>
        <source>Every untranslated string that the translation memory holds its original text for takes the most recently used translation of it.</source>
        <translation>Каждая непереведённая строка, исходный текст которой есть в памяти переводов, получает его последний использованный перевод.</translation>
    </message>
    <message>
        <source>Also take &amp;fuzzy matches, to be reviewed</source>
        <translation>Брать и &amp;нечёткие совпадения (на проверку)</translation>
    </message>
    <message>
        <source>From a &amp;score of:</source>
        <translation>От &amp;оценки:</translation>
    </message>
    <message>
        <source>&amp;Pre-translate</source>
        <translation>&amp;Заполнить</translation>
    </message>
</context>
<context>
    <name>kavrin::CProgressField</name>
    <message>
        <source>Reading the original…</source>
        <translation>Чтение оригинала…</translation>
    </message>
    <message>
        <source>Checking against the original…</source>
        <translation>Сверка с оригиналом…</translation>
    </message>
    <message>
        <source>Translated %1 of %2 (%3%)</source>
        <translation>Переведено %1 из %2 (%3%)</translation>
    </message>
</context>
<context>
    <name>kavrin::CRecoveryOffer</name>
    <message>
        <source>The edits go on without it.</source>
        <translation>Правка продолжится без журнала восстановления.</translation>
    </message>
    <message>
        <source>1 edit</source>
        <translation>1 правка</translation>
    </message>
    <message>
        <source>%1 edits</source>
        <translation>правок: %1</translation>
    </message>
    <message>
        <source>KavrinStrEdit was not closed properly. Recover the unsaved changes to %1 (%2, the last at %3)?</source>
        <translation>KavrinStrEdit не был закрыт правильно. Восстановить несохранённые изменения в %1 (%2, последняя в %3)?</translation>
    </message>
    <message>
        <source>The rest of the recovery journal is damaged: only these %1 can be recovered.</source>
        <translation>Остальная часть журнала восстановления повреждена: можно восстановить только это (%1).</translation>
    </message>
    <message>
        <source>%1 has changed since: the recovered table opens as a new, untitled document.</source>
        <translation>%1 с тех пор изменён: восстановленная таблица откроется как новый документ без имени.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Позже</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be recovered: %1</source>
        <translation>Несохранённые изменения восстановить нельзя: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CSpellingCommands</name>
    <message>
        <source>S&amp;pelling</source>
        <translation>Орфо&amp;графия</translation>
    </message>
    <message>
        <source>Spelling La&amp;nguage</source>
        <translation>&amp;Язык орфографии</translation>
    </message>
    <message>
        <source>No spelling dictionary for %1: install %2.</source>
        <translation>Нет словаря для языка %1: установите %2.</translation>
    </message>
    <message>
        <source>Check &amp;Spelling of All Strings</source>
        <translation>Проверить &amp;орфографию всех строк</translation>
    </message>
</context>
<context>
    <name>kavrin::CSpellingMenu</name>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Нет вариантов)</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>&amp;Добавить в словарь</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>&amp;Пропустить все</translation>
    </message>
</context>
<context>
    <name>kavrin::CStatusBarSwitch</name>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Строка сост&amp;ояния</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringFinder</name>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>«%1» не найдено.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>1 string</source>
        <translation>1 строка</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>строк: %1</translation>
    </message>
    <message>
        <source>Replace All (%1)</source>
        <translation>Замена всех (%1)</translation>
    </message>
    <message>
        <source>1 occurrence</source>
        <translation>1 вхождение</translation>
    </message>
    <message>
        <source>%1 occurrences</source>
        <translation>вхождений: %1</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>Заменено %1 в %2.</translation>
    </message>
    <message>
        <source>No string has %1.</source>
        <translation>Ни одна строка не содержит %1.</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringListDock</name>
    <message>
        <source>String List</source>
        <translation>Список строк</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Filter (text, @ArrayID:StringIndex or is:untranslated)</source>
        <translation>Фильтр (текст, @ArrayID:StringIndex или is:untranslated)</translation>
    </message>
    <message>
        <source>Filter (text or @ArrayID:StringIndex)</source>
        <translation>Фильтр (текст или @ArrayID:StringIndex)</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringListModel</name>
    <message>
        <source>Flagged by: %1</source>
        <translation>Отмечено проверками: %1</translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation>Изменено после последнего сохранения</translation>
    </message>
    <message>
        <source>Not in the original</source>
        <translation>Нет в оригинале</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID массива</translation>
    </message>
    <message>
        <source>String Index</source>
        <translation>Индекс строки</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>строк: %1</translation>
    </message>
    <message>
        <source>Searching %1…</source>
        <translation>Поиск (%1)…</translation>
    </message>
    <message>
        <source>Checking %1 against the original…</source>
        <translation>Сверка с оригиналом (%1)…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <translation>Не переведена</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Переведена</translation>
    </message>
    <message>
        <source>Only here</source>
        <translation>Только здесь</translation>
    </message>
    <message>
        <source>%1, with warnings</source>
        <translation>%1, с предупреждениями</translation>
    </message>
</context>
<context>
    <name>kavrin::CSuggestionCommands</name>
    <message>
        <source>Suggestions come from the translation memory while an original is open.</source>
        <translation>Подсказки берутся из памяти переводов, пока открыт оригинал.</translation>
    </message>
    <message>
        <source>The original has no text for this string.</source>
        <translation>В оригинале нет текста для этой строки.</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Строка не показана.</translation>
    </message>
    <message>
        <source>Looking up...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>%1.

Move the damaged memory aside and start a new one? Nothing is deleted.</source>
        <translation>%1.

Отложить повреждённую память и начать новую? Ничего не удаляется.</translation>
    </message>
    <message>
        <source>The damaged memory is now %1; a new one is started.</source>
        <translation>Повреждённая память теперь %1; начата новая.</translation>
    </message>
</context>
<context>
    <name>kavrin::CSuggestionsDock</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (и ещё %2)</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Совпадение</translation>
    </message>
    <message>
        <source>Stored Source</source>
        <translation>Сохранённый исходник</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Строка не показана.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>The memory has nothing like this original.</source>
        <translation>В памяти нет ничего похожего на этот оригинал.</translation>
    </message>
</context>
<context>
    <name>kavrin::CTermsCommands</name>
    <message>
        <source>Open a glossary for this file with Tools, Glossary...</source>
        <translation>Откройте глоссарий для этого файла командой Утилиты, Глоссарий...</translation>
    </message>
    <message>
        <source>The terms are looked for in the original: open it with File, Open Original...</source>
        <translation>Термины ищутся в оригинале: откройте его командой Файл, Открыть оригинал...</translation>
    </message>
    <message>
        <source>Reading the original...</source>
        <translation>Чтение оригинала...</translation>
    </message>
    <message>
        <source>The original has no text for this string.</source>
        <translation>В оригинале нет текста для этой строки.</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Строка не показана.</translation>
    </message>
</context>
<context>
    <name>kavrin::CTermsDock</name>
    <message>
        <source>Terms</source>
        <translation>Термины</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Термин</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Строка не показана.</translation>
    </message>
    <message>
        <source>The glossary has no term of this original.</source>
        <translation>В глоссарии нет терминов этого оригинала.</translation>
    </message>
</context>
</TS>
