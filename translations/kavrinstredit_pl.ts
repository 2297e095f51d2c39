<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CApplication</name>
    <message>
        <source>The command was not carried out: there is not enough memory.</source>
        <translation>Polecenie nie zostało wykonane: brakuje pamięci.</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Kavrin String File (*.str)</source>
        <translation>Plik napisów Kavrin (*.str)</translation>
    </message>
</context>
<context>
    <name>CMemoryToolCommand</name>
    <message>
        <source>TMX files (*.tmx)</source>
        <translation>Pliki TMX (*.tmx)</translation>
    </message>
    <message>
        <source>Adding the translation to the memory...</source>
        <translation>Dodawanie tłumaczenia do pamięci...</translation>
    </message>
    <message>
        <source>Added %1 units to the memory (%2 there already).</source>
        <translation>Dodano do pamięci jednostki: %1 (już obecne: %2).</translation>
    </message>
    <message>
        <source>Import TMX</source>
        <translation>Importuj TMX</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 units cannot be taken as they stand, the first at line %2: %3.</source>
        <translation>Nic nie zaimportowano: jednostek, których nie można przyjąć w tej postaci: %1, pierwsza w wierszu %2: %3.</translation>
    </message>
    <message>
        <source>Importing the TMX file...</source>
        <translation>Importowanie pliku TMX...</translation>
    </message>
    <message>
        <source>Imported %1 units (%2 there already).</source>
        <translation>Zaimportowano jednostki: %1 (już obecne: %2).</translation>
    </message>
    <message>
        <source>Exporting the memory...</source>
        <translation>Eksportowanie pamięci...</translation>
    </message>
    <message>
        <source>Exported %1 units.</source>
        <translation>Wyeksportowano jednostki: %1.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Remove What Came From a File</source>
        <translation>Usuń to, co pochodzi z pliku</translation>
    </message>
    <message>
        <source>Removing what came from the file...</source>
        <translation>Usuwanie tego, co pochodzi z pliku...</translation>
    </message>
    <message>
        <source>Removed %1 units left with no other origin.</source>
        <translation>Usunięto jednostki bez innego pochodzenia: %1.</translation>
    </message>
</context>
<context>
    <name>CPretranslateCommand</name>
    <message>
        <source>Looking up the untranslated strings in the translation memory...</source>
        <translation>Wyszukiwanie nieprzetłumaczonych napisów w pamięci tłumaczeń...</translation>
    </message>
    <message>
        <source>Pre-translation needs an original: open one with File, Open Original.</source>
        <translation>Tłumaczenie wstępne wymaga oryginału: otwórz go przez Plik, Otwórz oryginał.</translation>
    </message>
    <message>
        <source>No untranslated string has a match in the translation memory.</source>
        <translation>Żaden nieprzetłumaczony napis nie ma dopasowania w pamięci tłumaczeń.</translation>
    </message>
    <message>
        <source>Pre-translate (%1 strings)</source>
        <translation>Tłumaczenie wstępne (napisy: %1)</translation>
    </message>
    <message>
        <source>Pre-translated %1 strings (%2 with several translations to choose from).</source>
        <translation>Wstępnie przetłumaczono napisy: %1 (z kilkoma tłumaczeniami do wyboru: %2).</translation>
    </message>
    <message>
        <source>Pre-translate (1 string)</source>
        <translation>Tłumaczenie wstępne (1 napis)</translation>
    </message>
    <message>
        <source>%1 of them took a fuzzy match and are to be reviewed. Show them in the string list?</source>
        <translation>Napisy z dopasowaniem rozmytym, do sprawdzenia: %1. Pokazać je na liście napisów?</translation>
    </message>
</context>
<context>
    <name>CPrintCommands</name>
    <message>
        <source>Cannot print %1: the printer could not be started.</source>
        <translation>Nie można wydrukować %1: nie udało się uruchomić drukarki.</translation>
    </message>
    <message>
        <source>Cannot print %1: no printer is set up.</source>
        <translation>Nie można wydrukować %1: nie skonfigurowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>Cannot print %1: there is no printer named &quot;%2&quot;.</source>
        <translation>Nie można wydrukować %1: nie ma drukarki o nazwie „%2”.</translation>
    </message>
</context>
<context>
    <name>CPrintProgress</name>
    <message>
        <source>Laying out the pages of %1...</source>
        <translation>Układanie stron %1...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Drukowanie strony %1 z %2...</translation>
    </message>
    <message>
        <source>Preparing page %1 of %2 of the preview...</source>
        <translation>Przygotowywanie strony %1 z %2 podglądu...</translation>
    </message>
</context>
<context>
    <name>CRenumberingPreview</name>
    <message>
        <source>Renumbers no string</source>
        <translation>Nie zmienia numeracji żadnego napisu</translation>
    </message>
    <message>
        <source>Renumbers %1 to %2</source>
        <translation>Zmienia numerację %1 na %2</translation>
    </message>
    <message>
        <source>Renumbers %1 ... %2 to %3 ... %4</source>
        <translation>Zmienia numerację %1 ... %2 na %3 ... %4</translation>
    </message>
    <message>
        <source>The table is full: a table of %1 strings or more takes no further string.</source>
        <translation>Tabela jest pełna: tabela z %1 lub więcej napisami nie przyjmie kolejnego napisu.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>&amp;Go On</source>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
    <message>
        <source>This edit gives %1 added strings new identifiers. Go on?</source>
        <translation>Ta zmiana nada nowe identyfikatory dodanym napisom (%1). Kontynuować?</translation>
    </message>
    <message>
        <source>%1 renumbers %2 added string</source>
        <translation>%1 zmienia numerację %2 dodanego napisu</translation>
    </message>
    <message>
        <source>%1 renumbers %2 added strings</source>
        <translation>%1 zmienia numerację dodanych napisów: %2</translation>
    </message>
</context>
<context>
    <name>CSaveBackups</name>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Zapisz &amp;bez kopii zapasowej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CSpellAllCommand</name>
    <message>
        <source>Checking the spelling of every string...</source>
        <translation>Sprawdzanie pisowni wszystkich napisów...</translation>
    </message>
    <message>
        <source>Strings checked for spelling in %1: %2; with a misspelled word: %3.</source>
        <translation>Napisy o sprawdzonej pisowni (%1): %2; z błędnie zapisanym słowem: %3.</translation>
    </message>
    <message>
        <source>Untranslated strings are not checked (%1).</source>
        <translation>Nieprzetłumaczone napisy nie są sprawdzane (%1).</translation>
    </message>
    <message>
        <source>Show them in the string list?</source>
        <translation>Pokazać je na liście napisów?</translation>
    </message>
</context>
<context>
    <name>CTablePrinter</name>
    <message>
        <source>String Index</source>
        <translation>Indeks napisu</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID tablicy</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>Środkowoeuropejska</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Zachodnioeuropejska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecka</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecka</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabska</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Bałtycka</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamska</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>Compare With</source>
        <translation>Porównaj z</translation>
    </message>
    <message>
        <source>Take the Other Text</source>
        <translation>Weź tekst z drugiego pliku</translation>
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
        <translation> lub </translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its name: choose %2, or name it %3.</source>
        <translation>Z nazwy pliku %1 nie da się poznać formatu: wybierz %2 lub nazwij go %3.</translation>
    </message>
    <message>
        <source>Give the language of the original and the language of the translation, such as en and de.</source>
        <translation>Podaj język oryginału i język tłumaczenia, na przykład en i pl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag: give one such as en, de or pt-BR.</source>
        <translation>„%1” nie jest znacznikiem języka: podaj taki jak en, pl lub pt-BR.</translation>
    </message>
    <message>
        <source>Import (1 string)</source>
        <translation>Import (1 napis)</translation>
    </message>
    <message>
        <source>Import (%1 strings)</source>
        <translation>Import (napisy: %1)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Przeglą&amp;daj...</translation>
    </message>
    <message>
        <source>Translation files (%1)</source>
        <translation>Pliki tłumaczeń (%1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Nie można zapisać tekstu: znak %1 to znak NUL (U+0000), którego tekst nie może zawierać.</translation>
    </message>
    <message>
        <source>The text cannot be stored: the character %1 at character %2 is not in the string file&apos;s code page (%3).</source>
        <translation>Nie można zapisać tekstu: znaku %1 na pozycji %2 nie ma w stronie kodowej pliku napisów (%3).</translation>
    </message>
    <message>
        <source>The text is not valid Unicode at character %1.</source>
        <translation>Tekst nie jest poprawnym Unicode przy znaku %1.</translation>
    </message>
    <message>
        <source>The text cannot be stored: a backslash followed by &quot;n&quot; at character %1 would be read back as a line break.</source>
        <translation>Nie można zapisać tekstu: ukośnik wsteczny z następującym „n” na pozycji %1 zostałby odczytany jako podział wiersza.</translation>
    </message>
    <message>
        <source>The text cannot be stored: it holds a NUL character (U+0000) at character %1.</source>
        <translation>Nie można zapisać tekstu: zawiera znak NUL (U+0000) na pozycji %1.</translation>
    </message>
    <message>
        <source>The text is too long: it takes %1 characters (a line break takes two), and a string holds at most %2.</source>
        <translation>Tekst jest za długi: zajmuje znaków: %1 (podział wiersza zajmuje dwa), a napis mieści najwyżej %2.</translation>
    </message>
</context>
<context>
    <name>SavePrompt</name>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SearchMessages</name>
    <message>
        <source>The regular expression is not valid: %1 (at character %2).</source>
        <translation>Wyrażenie regularne jest nieprawidłowe: %1 (przy znaku %2).</translation>
    </message>
    <message>
        <source>Not an identifier pair: give %1, or @ARRAYID alone.</source>
        <translation>To nie jest para identyfikatorów: podaj %1 albo samo @ARRAYID.</translation>
    </message>
</context>
<context>
    <name>StringFilter</name>
    <message>
        <source>There is no state is:%1 (the states are %2).</source>
        <translation>Nie ma stanu is:%1 (stany to %2).</translation>
    </message>
    <message>
        <source>No original is open: the states come from one (File, Open Original...).</source>
        <translation>Nie otwarto oryginału: stany pochodzą z niego (Plik, Otwórz oryginał...).</translation>
    </message>
    <message>
        <source>The spelling of the strings is not checked yet: Tools, Check Spelling of All Strings.</source>
        <translation>Pisownia napisów nie została jeszcze sprawdzona: Narzędzia, Sprawdź pisownię wszystkich napisów.</translation>
    </message>
</context>
<context>
    <name>TableEdits</name>
    <message>
        <source>Error: This program will not grow original portions of Kavrin.str</source>
        <translation>Błąd: ten program nie powiększa oryginalnych części Kavrin.str</translation>
    </message>
    <message>
        <source>Error: This program will not delete original portions of Kavrin.str</source>
        <translation>Błąd: ten program nie usuwa oryginalnych części Kavrin.str</translation>
    </message>
    <message>
        <source>Maximum total string has been reached</source>
        <translation>Osiągnięto największą liczbę napisów</translation>
    </message>
    <message>
        <source>Maximum total strings has been reached</source>
        <translation>Osiągnięto największą liczbę napisów.</translation>
    </message>
    <message>
        <source>There is no string to change: the table holds no strings.</source>
        <translation>Nie ma napisu do zmiany: tabela nie zawiera napisów.</translation>
    </message>
    <message>
        <source>There is no string at position %1: the table holds %2 strings.</source>
        <translation>Na pozycji %1 nie ma napisu: liczba napisów w tabeli: %2.</translation>
    </message>
    <message>
        <source>No identifiers are left for added strings: this edit would need an Array ID above 65535.</source>
        <translation>Nie zostały identyfikatory dla dodanych napisów: ta zmiana wymagałaby ID tablicy powyżej 65535.</translation>
    </message>
    <message>
        <source>This edit would give a string the identifiers %1, which the string at position %2 already holds.</source>
        <translation>Ta zmiana nadałaby napisowi identyfikatory %1, które ma już napis na pozycji %2.</translation>
    </message>
    <message>
        <source>There is no group to append to: no string has the Array ID %1.</source>
        <translation>Nie ma grupy do dołączenia: żaden napis nie ma ID tablicy %1.</translation>
    </message>
    <message>
        <source>The group is full: its first run ends at String Index %1, so a string appended to it would no longer have the Array ID %2.</source>
        <translation>Grupa jest pełna: jej pierwszy ciąg kończy się na indeksie napisu %1, więc dołączony napis nie miałby już ID tablicy %2.</translation>
    </message>
    <message>
        <source>There is no text to replace.</source>
        <translation>Nie ma tekstu do zamiany.</translation>
    </message>
</context>
<context>
    <name>kavrin::CAboutDialog</name>
    <message>
        <source>About KavrinStrEdit</source>
        <translation>O programie KavrinStrEdit</translation>
    </message>
    <message>
        <source>KavrinStrEdit Version %1</source>
        <translation>KavrinStrEdit, wersja %1</translation>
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
        <translation>Zachowuj &amp;kopie zapasowe</translation>
    </message>
    <message>
        <source>Keep each file as it was before its first save as NAME.str.bak</source>
        <translation>Zachowuj każdy plik w postaci sprzed pierwszego zapisu jako NAZWA.str.bak</translation>
    </message>
</context>
<context>
    <name>kavrin::CCodePageGuessBar</name>
    <message>
        <source>Code page guess</source>
        <translation>Odgadnięta strona kodowa</translation>
    </message>
    <message>
        <source>&amp;Switch</source>
        <translation>&amp;Zmień</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>Ukry&amp;j</translation>
    </message>
    <message>
        <source>The texts look like %1.</source>
        <translation>Teksty wyglądają na stronę kodową %1.</translation>
    </message>
</context>
<context>
    <name>kavrin::CCodePageMenu</name>
    <message>
        <source>&amp;Central European (Windows-1250)</source>
        <translation>Środkowo&amp;europejska (Windows-1250)</translation>
    </message>
    <message>
        <source>C&amp;yrillic (Windows-1251)</source>
        <translation>&amp;Cyrylica (Windows-1251)</translation>
    </message>
    <message>
        <source>&amp;Western European (Windows-1252)</source>
        <translation>&amp;Zachodnioeuropejska (Windows-1252)</translation>
    </message>
    <message>
        <source>&amp;Greek (Windows-1253)</source>
        <translation>&amp;Grecka (Windows-1253)</translation>
    </message>
    <message>
        <source>&amp;Turkish (Windows-1254)</source>
        <translation>&amp;Turecka (Windows-1254)</translation>
    </message>
    <message>
        <source>&amp;Hebrew (Windows-1255)</source>
        <translation>&amp;Hebrajska (Windows-1255)</translation>
    </message>
    <message>
        <source>&amp;Arabic (Windows-1256)</source>
        <translation>&amp;Arabska (Windows-1256)</translation>
    </message>
    <message>
        <source>&amp;Baltic (Windows-1257)</source>
        <translation>&amp;Bałtycka (Windows-1257)</translation>
    </message>
    <message>
        <source>&amp;Vietnamese (Windows-1258)</source>
        <translation>&amp;Wietnamska (Windows-1258)</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>Strona &amp;kodowa</translation>
    </message>
    <message>
        <source>Use for &amp;New Files</source>
        <translation>Używaj dla &amp;nowych plików</translation>
    </message>
</context>
<context>
    <name>kavrin::CCompareDialog</name>
    <message>
        <source>changed</source>
        <translation>zmienione</translation>
    </message>
    <message>
        <source>only there</source>
        <translation>tylko tam</translation>
    </message>
    <message>
        <source>only here</source>
        <translation>tylko tutaj</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>przeniesione</translation>
    </message>
    <message>
        <source>The strings are the same as in %1.</source>
        <translation>Napisy są takie same jak w %1.</translation>
    </message>
    <message>
        <source>Against %1: %2, %3, %4, %5.</source>
        <translation>Względem %1: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Porównanie z %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Ten plik</translation>
    </message>
    <message>
        <source>The other file</source>
        <translation>Drugi plik</translation>
    </message>
    <message>
        <source>&amp;Take the other text</source>
        <translation>Weź &amp;tekst z drugiego pliku</translation>
    </message>
</context>
<context>
    <name>kavrin::CExchangeDialog</name>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Translation file to write:</source>
        <translation>Plik &amp;tłumaczenia do zapisania:</translation>
    </message>
    <message>
        <source>&amp;Translation file:</source>
        <translation>Plik &amp;tłumaczenia:</translation>
    </message>
    <message>
        <source>By the file&apos;s extension</source>
        <translation>Według rozszerzenia pliku</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Original (optional):</source>
        <translation>Ory&amp;ginał (opcjonalnie):</translation>
    </message>
    <message>
        <source>&amp;Source language:</source>
        <translation>Język ź&amp;ródłowy:</translation>
    </message>
    <message>
        <source>Ta&amp;rget language:</source>
        <translation>Język doc&amp;elowy:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>CSV se&amp;parator:</source>
        <translation>&amp;Separator CSV:</translation>
    </message>
    <message>
        <source>&amp;Keep texts that are still the original&apos;s as translated</source>
        <translation>&amp;Zachowaj jako przetłumaczone teksty wciąż równe oryginałowi</translation>
    </message>
    <message>
        <source>Take translations whose &amp;source text has changed</source>
        <translation>Przyjmij tłumaczenia, których tekst ź&amp;ródłowy się zmienił</translation>
    </message>
    <message>
        <source>Take f&amp;uzzy translations</source>
        <translation>Przyjmij tłumaczenia &amp;niepewne</translation>
    </message>
</context>
<context>
    <name>kavrin::CFindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Zamień &amp;na:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Tylko &amp;całe słowa</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>&amp;Wyrażenie regularne</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Znajdź następn&amp;y</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Za&amp;mień</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Zamień wszys&amp;tkie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
</context>
<context>
    <name>kavrin::CFormStatusFields</name>
    <message>
        <source>The text box takes at most %1 characters.</source>
        <translation>Pole tekstowe przyjmuje najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>1 string</source>
        <translation>1 napis</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>napisy: %1</translation>
    </message>
    <message>
        <source>Position %1 · %2</source>
        <translation>Pozycja %1 · %2</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 znaków</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Nie zastosowano</translation>
    </message>
</context>
<context>
    <name>kavrin::CGlossaryCommands</name>
    <message>
        <source>No glossary is open for this file. Open one or start a new one now?</source>
        <translation>Dla tego pliku nie otwarto glosariusza. Otworzyć go lub zacząć nowy teraz?</translation>
    </message>
    <message>
        <source>A term comes from the original: open the original first (File, Open Original...).</source>
        <translation>Termin pochodzi z oryginału: najpierw otwórz oryginał (Plik, Otwórz oryginał...).</translation>
    </message>
    <message>
        <source>Select the term in the original and its translation in the text box first.</source>
        <translation>Najpierw zaznacz termin w oryginale i jego tłumaczenie w polu tekstowym.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot; is in the glossary already.</source>
        <translation>„%1” jako „%2” jest już w glosariuszu.</translation>
    </message>
    <message>
        <source>The term was not added. %1</source>
        <translation>Termin nie został dodany. %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot; is added to the glossary.</source>
        <translation>„%1” jako „%2” dodano do glosariusza.</translation>
    </message>
    <message>
        <source>The glossary was not opened. %1</source>
        <translation>Glosariusz nie został otwarty. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CGlossaryDialog</name>
    <message>
        <source>Glossaries (*.tbx *.csv)</source>
        <translation>Glosariusze (*.tbx *.csv)</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glosariusz</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Close &amp;Glossary</source>
        <translation>Zamknij &amp;glosariusz</translation>
    </message>
    <message>
        <source>Sea&amp;rch:</source>
        <translation>Sz&amp;ukaj:</translation>
    </message>
    <message>
        <source>Search the terms</source>
        <translation>Przeszukaj terminy</translation>
    </message>
    <message>
        <source>&amp;Terms:</source>
        <translation>&amp;Terminy:</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Terminy</translation>
    </message>
    <message>
        <source>Source Term</source>
        <translation>Termin źródłowy</translation>
    </message>
    <message>
        <source>Target Term</source>
        <translation>Termin docelowy</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Ne&amp;w Term</source>
        <translation>Nowy te&amp;rmin</translation>
    </message>
    <message>
        <source>&amp;Delete Term</source>
        <translation>Usu&amp;ń termin</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>No glossary is open for this file. Start a new one or open one.</source>
        <translation>Dla tego pliku nie otwarto glosariusza. Zacznij nowy lub otwórz istniejący.</translation>
    </message>
    <message>
        <source>A new glossary, not saved yet.</source>
        <translation>Nowy glosariusz, jeszcze niezapisany.</translation>
    </message>
    <message>
        <source>The glossary: %1</source>
        <translation>Glosariusz: %1</translation>
    </message>
    <message>
        <source>Save changes to the glossary %1?</source>
        <translation>Zapisać zmiany w glosariuszu %1?</translation>
    </message>
    <message>
        <source>Open Glossary</source>
        <translation>Otwórz glosariusz</translation>
    </message>
    <message>
        <source>The glossary was not opened. %1</source>
        <translation>Glosariusz nie został otwarty. %1</translation>
    </message>
    <message>
        <source>The glossary was not saved: the term &quot;%1&quot; needs both a source term and a target term.</source>
        <translation>Glosariusz nie został zapisany: termin „%1” potrzebuje terminu źródłowego i docelowego.</translation>
    </message>
    <message>
        <source>The glossary was not saved. %1</source>
        <translation>Glosariusz nie został zapisany. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CGoCommands</name>
    <message>
        <source>No original is open.</source>
        <translation>Nie otwarto oryginału.</translation>
    </message>
    <message>
        <source>The strings are still being checked against the original.</source>
        <translation>Napisy są jeszcze porównywane z oryginałem.</translation>
    </message>
    <message>
        <source>Went round from the first string to the last.</source>
        <translation>Przeskok z pierwszego napisu na ostatni.</translation>
    </message>
    <message>
        <source>Went round from the last string to the first.</source>
        <translation>Przeskok z ostatniego napisu na pierwszy.</translation>
    </message>
    <message>
        <source>No string is untranslated.</source>
        <translation>Żaden napis nie jest nieprzetłumaczony.</translation>
    </message>
    <message>
        <source>No string has warnings.</source>
        <translation>Żaden napis nie ma ostrzeżeń.</translation>
    </message>
    <message>
        <source>No string is left untranslated.</source>
        <translation>Nie został żaden nieprzetłumaczony napis.</translation>
    </message>
    <message>
        <source>The original has no string with this key.</source>
        <translation>Oryginał nie ma napisu o tym kluczu.</translation>
    </message>
</context>
<context>
    <name>kavrin::CGoToPairDialog</name>
    <message>
        <source>Go To Pair</source>
        <translation>Przejdź do pary</translation>
    </message>
    <message>
        <source>&amp;Identifier pair:</source>
        <translation>&amp;Para identyfikatorów:</translation>
    </message>
</context>
<context>
    <name>kavrin::CImportErrorsDialog</name>
    <message>
        <source>1 error</source>
        <translation>1 błąd</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>błędy: %1</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 ostrzeżenie</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>ostrzeżenia: %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>No text would change</source>
        <translation>Żaden tekst by się nie zmienił</translation>
    </message>
    <message>
        <source>1 text can be imported</source>
        <translation>Można zaimportować 1 tekst</translation>
    </message>
    <message>
        <source>%1 texts can be imported</source>
        <translation>Teksty do zaimportowania: %1</translation>
    </message>
    <message>
        <source>%1 in %2. %3.</source>
        <translation>%1 w %2. %3.</translation>
    </message>
    <message>
        <source>%1 in %2. %3; the entries with errors are left out.</source>
        <translation>%1 w %2. %3; wpisy z błędami zostaną pominięte.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>Import the valid texts</source>
        <translation>Importuj poprawne teksty</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>kavrin::CKavrinStrEditView</name>
    <message>
        <source>Apply Changes</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <source>Insert String</source>
        <translation>Wstaw napis</translation>
    </message>
    <message>
        <source>Append String</source>
        <translation>Dołącz napis</translation>
    </message>
    <message>
        <source>Remove String</source>
        <translation>Usuń napis</translation>
    </message>
    <message>
        <source>String text</source>
        <translation>Tekst napisu</translation>
    </message>
    <message>
        <source>G&amp;oTo</source>
        <translation>Przej&amp;dź</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Ws&amp;tecz</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Da&amp;lej</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID tablicy</translation>
    </message>
    <message>
        <source>String Index</source>
        <translation>Indeks napisu</translation>
    </message>
    <message>
        <source>Arra&amp;y ID</source>
        <translation>ID tabl&amp;icy</translation>
    </message>
    <message>
        <source>String Inde&amp;x</source>
        <translation>Inde&amp;ks napisu</translation>
    </message>
    <message>
        <source>&amp;Apply Changes</source>
        <translation>Z&amp;astosuj zmiany</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>W&amp;staw</translation>
    </message>
    <message>
        <source>A&amp;ppend</source>
        <translation>D&amp;ołącz</translation>
    </message>
    <message>
        <source>Apply the changes to the shown string before saving?</source>
        <translation>Zastosować zmiany do wyświetlanego napisu przed zapisaniem?</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Z&amp;astosuj</translation>
    </message>
    <message>
        <source>Apply the changes to the shown string?</source>
        <translation>Zastosować zmiany do wyświetlanego napisu?</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Pisanie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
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
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Porów&amp;naj z...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Podgląd wydruku</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Ustawienia wydruku...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Znajdź p&amp;oprzedni</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>Za&amp;mień...</translation>
    </message>
    <message>
        <source>&amp;Go To Pair...</source>
        <translation>Przejdź do p&amp;ary...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>String &amp;List</source>
        <translation>&amp;Lista napisów</translation>
    </message>
    <message>
        <source>&amp;Filter Strings</source>
        <translation>&amp;Filtruj napisy</translation>
    </message>
    <message>
        <source>&amp;About KavrinStrEdit...</source>
        <translation>&amp;O programie KavrinStrEdit...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Następny panel</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Poprzedni panel</translation>
    </message>
    <message>
        <source>Open Ori&amp;ginal...</source>
        <translation>Otwórz o&amp;ryginał...</translation>
    </message>
    <message>
        <source>&amp;Close Original</source>
        <translation>Zamknij ory&amp;ginał</translation>
    </message>
    <message>
        <source>Next &amp;Untranslated</source>
        <translation>Następny &amp;nieprzetłumaczony</translation>
    </message>
    <message>
        <source>&amp;Previous Untranslated</source>
        <translation>&amp;Poprzedni nieprzetłumaczony</translation>
    </message>
    <message>
        <source>Next with &amp;Warnings</source>
        <translation>Następny z &amp;ostrzeżeniami</translation>
    </message>
    <message>
        <source>Previous with W&amp;arnings</source>
        <translation>Poprzedni z o&amp;strzeżeniami</translation>
    </message>
    <message>
        <source>Apply and Next Un&amp;translated</source>
        <translation>&amp;Zastosuj i następny nieprzetłumaczony</translation>
    </message>
    <message>
        <source>&amp;Copy Original</source>
        <translation>&amp;Kopiuj oryginał</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Ostatnio otwierany plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>P&amp;rzejdź</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Su&amp;ggestions</source>
        <translation>&amp;Podpowiedzi</translation>
    </message>
    <message>
        <source>Pre-tr&amp;anslate...</source>
        <translation>&amp;Tłumacz wstępnie...</translation>
    </message>
    <message>
        <source>Translation &amp;Memory...</source>
        <translation>&amp;Pamięć tłumaczeń...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Ter&amp;ms</source>
        <translation>&amp;Terminy</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Glosariusz...</translation>
    </message>
    <message>
        <source>Add &amp;Term</source>
        <translation>&amp;Dodaj termin</translation>
    </message>
</context>
<context>
    <name>kavrin::CMemoryDialog</name>
    <message>
        <source>Translation Memory</source>
        <translation>Pamięć tłumaczeń</translation>
    </message>
    <message>
        <source>The memory: %1</source>
        <translation>Pamięć: %1</translation>
    </message>
    <message>
        <source>&amp;Units by languages:</source>
        <translation>&amp;Jednostki według języków:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Docelowy</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Dodaj pliki...</translation>
    </message>
    <message>
        <source>&amp;Import TMX...</source>
        <translation>&amp;Importuj TMX...</translation>
    </message>
    <message>
        <source>&amp;Export TMX...</source>
        <translation>&amp;Eksportuj TMX...</translation>
    </message>
    <message>
        <source>&amp;Remove What Came From a File...</source>
        <translation>&amp;Usuń to, co pochodzi z pliku...</translation>
    </message>
    <message>
        <source>%1 units from %2 files</source>
        <translation>Jednostki: %1 z plików: %2</translation>
    </message>
</context>
<context>
    <name>kavrin::CMemoryFilesDialog</name>
    <message>
        <source>Add Files to the Memory</source>
        <translation>Dodaj pliki do pamięci</translation>
    </message>
    <message>
        <source>&amp;Original:</source>
        <translation>Ory&amp;ginał:</translation>
    </message>
    <message>
        <source>&amp;Code page of its texts:</source>
        <translation>Strona &amp;kodowa jego tekstów:</translation>
    </message>
    <message>
        <source>&amp;Translation:</source>
        <translation>&amp;Tłumaczenie:</translation>
    </message>
    <message>
        <source>Code &amp;page of its texts:</source>
        <translation>Stro&amp;na kodowa jego tekstów:</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalCommands</name>
    <message>
        <source>The original was not opened. %1</source>
        <translation>Nie otwarto oryginału. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalDialog</name>
    <message>
        <source>Open Original</source>
        <translation>Otwórz oryginał</translation>
    </message>
    <message>
        <source>&amp;Original:</source>
        <translation>Ory&amp;ginał:</translation>
    </message>
    <message>
        <source>&amp;Code page of its texts:</source>
        <translation>Strona &amp;kodowa jego tekstów:</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalPanel</name>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Origina&amp;l</source>
        <translation>Or&amp;yginał</translation>
    </message>
    <message>
        <source>Check results</source>
        <translation>Wyniki sprawdzania</translation>
    </message>
    <message>
        <source>Checking the strings against the original…</source>
        <translation>Porównywanie napisów z oryginałem…</translation>
    </message>
    <message>
        <source>Not in the original</source>
        <translation>Brak w oryginale</translation>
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
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Zachowaj moją</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Reload it?</source>
        <translation>%1 zmienił inny program. Wczytać ponownie?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Nadpisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was read. Overwrite it?</source>
        <translation>Od wczytania %1 zmienił inny program. Nadpisać?</translation>
    </message>
</context>
<context>
    <name>kavrin::CPretranslateDialog</name>
    <message>
        <source>Pre-translate</source>
        <translation>Tłumaczenie wstępne</translation>
    </message>
    <message>
        <source>Every untranslated string that the translation memory holds its original text for takes the most recently used translation of it.</source>
        <translation>Każdy nieprzetłumaczony napis, którego tekst oryginalny jest w pamięci tłumaczeń, otrzymuje jego ostatnio użyte tłumaczenie.</translation>
    </message>
    <message>
        <source>Also take &amp;fuzzy matches, to be reviewed</source>
        <translation>Bierz też dopasowania &amp;rozmyte (do sprawdzenia)</translation>
    </message>
    <message>
        <source>From a &amp;score of:</source>
        <translation>Od &amp;wyniku:</translation>
    </message>
    <message>
        <source>&amp;Pre-translate</source>
        <translation>&amp;Tłumacz wstępnie</translation>
    </message>
</context>
<context>
    <name>kavrin::CProgressField</name>
    <message>
        <source>Reading the original…</source>
        <translation>Wczytywanie oryginału…</translation>
    </message>
    <message>
        <source>Checking against the original…</source>
        <translation>Porównywanie z oryginałem…</translation>
    </message>
    <message>
        <source>Translated %1 of %2 (%3%)</source>
        <translation>Przetłumaczono %1 z %2 (%3%)</translation>
    </message>
</context>
<context>
    <name>kavrin::CRecoveryOffer</name>
    <message>
        <source>The edits go on without it.</source>
        <translation>Edycja trwa dalej bez dziennika odzyskiwania.</translation>
    </message>
    <message>
        <source>1 edit</source>
        <translation>1 zmiana</translation>
    </message>
    <message>
        <source>%1 edits</source>
        <translation>zmiany: %1</translation>
    </message>
    <message>
        <source>KavrinStrEdit was not closed properly. Recover the unsaved changes to %1 (%2, the last at %3)?</source>
        <translation>KavrinStrEdit nie został poprawnie zamknięty. Odzyskać niezapisane zmiany w %1 (%2, ostatnia o %3)?</translation>
    </message>
    <message>
        <source>The rest of the recovery journal is damaged: only these %1 can be recovered.</source>
        <translation>Reszta dziennika odzyskiwania jest uszkodzona: można odzyskać tylko to (%1).</translation>
    </message>
    <message>
        <source>%1 has changed since: the recovered table opens as a new, untitled document.</source>
        <translation>%1 zmienił się od tego czasu: odzyskana tabela zostanie otwarta jako nowy dokument bez nazwy.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>Od&amp;zyskaj</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Później</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be recovered: %1</source>
        <translation>Nie można odzyskać niezapisanych zmian: %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CSpellingCommands</name>
    <message>
        <source>S&amp;pelling</source>
        <translation>P&amp;isownia</translation>
    </message>
    <message>
        <source>Spelling La&amp;nguage</source>
        <translation>&amp;Język pisowni</translation>
    </message>
    <message>
        <source>No spelling dictionary for %1: install %2.</source>
        <translation>Brak słownika dla języka %1: zainstaluj %2.</translation>
    </message>
    <message>
        <source>Check &amp;Spelling of All Strings</source>
        <translation>&amp;Sprawdź pisownię wszystkich napisów</translation>
    </message>
</context>
<context>
    <name>kavrin::CSpellingMenu</name>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Brak podpowiedzi)</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>&amp;Dodaj do słownika</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>&amp;Ignoruj wszystkie</translation>
    </message>
</context>
<context>
    <name>kavrin::CStatusBarSwitch</name>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringFinder</name>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>Nie znaleziono „%1”.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>1 string</source>
        <translation>1 napis</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>napisy: %1</translation>
    </message>
    <message>
        <source>Replace All (%1)</source>
        <translation>Zamień wszystkie (%1)</translation>
    </message>
    <message>
        <source>1 occurrence</source>
        <translation>1 wystąpienie</translation>
    </message>
    <message>
        <source>%1 occurrences</source>
        <translation>wystąpienia: %1</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>Zamieniono %1 w %2.</translation>
    </message>
    <message>
        <source>No string has %1.</source>
        <translation>Żaden napis nie zawiera %1.</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringListDock</name>
    <message>
        <source>String List</source>
        <translation>Lista napisów</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Filter (text, @ArrayID:StringIndex or is:untranslated)</source>
        <translation>Filtr (tekst, @ArrayID:StringIndex lub is:untranslated)</translation>
    </message>
    <message>
        <source>Filter (text or @ArrayID:StringIndex)</source>
        <translation>Filtr (tekst lub @ArrayID:StringIndex)</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringListModel</name>
    <message>
        <source>Flagged by: %1</source>
        <translation>Oznaczone przez: %1</translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation>Zmienione od ostatniego zapisu</translation>
    </message>
    <message>
        <source>Not in the original</source>
        <translation>Brak w oryginale</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID tablicy</translation>
    </message>
    <message>
        <source>String Index</source>
        <translation>Indeks napisu</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>napisy: %1</translation>
    </message>
    <message>
        <source>Searching %1…</source>
        <translation>Przeszukiwanie (%1)…</translation>
    </message>
    <message>
        <source>Checking %1 against the original…</source>
        <translation>Porównywanie z oryginałem (%1)…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <translation>Nieprzetłumaczony</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Przetłumaczony</translation>
    </message>
    <message>
        <source>Only here</source>
        <translation>Tylko tutaj</translation>
    </message>
    <message>
        <source>%1, with warnings</source>
        <translation>%1, z ostrzeżeniami</translation>
    </message>
</context>
<context>
    <name>kavrin::CSuggestionCommands</name>
    <message>
        <source>Suggestions come from the translation memory while an original is open.</source>
        <translation>Podpowiedzi pochodzą z pamięci tłumaczeń, gdy otwarty jest oryginał.</translation>
    </message>
    <message>
        <source>The original has no text for this string.</source>
        <translation>Oryginał nie ma tekstu dla tego napisu.</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Nie jest wyświetlany żaden napis.</translation>
    </message>
    <message>
        <source>Looking up...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>%1.

Move the damaged memory aside and start a new one? Nothing is deleted.</source>
        <translation>%1.

Odłożyć uszkodzoną pamięć na bok i zacząć nową? Nic nie zostanie usunięte.</translation>
    </message>
    <message>
        <source>The damaged memory is now %1; a new one is started.</source>
        <translation>Uszkodzona pamięć to teraz %1; zaczęto nową.</translation>
    </message>
</context>
<context>
    <name>kavrin::CSuggestionsDock</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (i %2 więcej)</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>#</source>
        <translation>nr</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Stored Source</source>
        <translation>Zapisane źródło</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Pochodzenie</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Nie jest wyświetlany żaden napis.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>The memory has nothing like this original.</source>
        <translation>Pamięć nie zawiera niczego podobnego do tego oryginału.</translation>
    </message>
</context>
<context>
    <name>kavrin::CTermsCommands</name>
    <message>
        <source>Open a glossary for this file with Tools, Glossary...</source>
        <translation>Otwórz glosariusz dla tego pliku poleceniem Narzędzia, Glosariusz...</translation>
    </message>
    <message>
        <source>The terms are looked for in the original: open it with File, Open Original...</source>
        <translation>Terminy są szukane w oryginale: otwórz go poleceniem Plik, Otwórz oryginał...</translation>
    </message>
    <message>
        <source>Reading the original...</source>
        <translation>Wczytywanie oryginału...</translation>
    </message>
    <message>
        <source>The original has no text for this string.</source>
        <translation>Oryginał nie ma tekstu dla tego napisu.</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Nie jest wyświetlany żaden napis.</translation>
    </message>
</context>
<context>
    <name>kavrin::CTermsDock</name>
    <message>
        <source>Terms</source>
        <translation>Terminy</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Nie jest wyświetlany żaden napis.</translation>
    </message>
    <message>
        <source>The glossary has no term of this original.</source>
        <translation>Glosariusz nie ma żadnego terminu z tego oryginału.</translation>
    </message>
</context>
</TS>
