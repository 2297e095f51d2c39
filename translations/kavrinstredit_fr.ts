<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CApplication</name>
    <message>
        <source>The command was not carried out: there is not enough memory.</source>
        <translation>La commande n&apos;a pas été exécutée : la mémoire est insuffisante.</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Kavrin String File (*.str)</source>
        <translation>Fichier de chaînes Kavrin (*.str)</translation>
    </message>
</context>
<context>
    <name>CMemoryToolCommand</name>
    <message>
        <source>TMX files (*.tmx)</source>
        <translation>Fichiers TMX (*.tmx)</translation>
    </message>
    <message>
        <source>Adding the translation to the memory...</source>
        <translation>Ajout de la traduction à la mémoire...</translation>
    </message>
    <message>
        <source>Added %1 units to the memory (%2 there already).</source>
        <translation>%1 unités ajoutées à la mémoire (%2 déjà présentes).</translation>
    </message>
    <message>
        <source>Import TMX</source>
        <translation>Importer un TMX</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 units cannot be taken as they stand, the first at line %2: %3.</source>
        <translation>Rien n&apos;a été importé : %1 unités ne peuvent pas être prises telles quelles, la première à la ligne %2 : %3.</translation>
    </message>
    <message>
        <source>Importing the TMX file...</source>
        <translation>Importation du fichier TMX...</translation>
    </message>
    <message>
        <source>Imported %1 units (%2 there already).</source>
        <translation>%1 unités importées (%2 déjà présentes).</translation>
    </message>
    <message>
        <source>Exporting the memory...</source>
        <translation>Exportation de la mémoire...</translation>
    </message>
    <message>
        <source>Exported %1 units.</source>
        <translation>%1 unités exportées.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Remove What Came From a File</source>
        <translation>Retirer ce qui vient d&apos;un fichier</translation>
    </message>
    <message>
        <source>Removing what came from the file...</source>
        <translation>Retrait de ce qui vient du fichier...</translation>
    </message>
    <message>
        <source>Removed %1 units left with no other origin.</source>
        <translation>%1 unités sans autre origine retirées.</translation>
    </message>
</context>
<context>
    <name>CPretranslateCommand</name>
    <message>
        <source>Looking up the untranslated strings in the translation memory...</source>
        <translation>Recherche des chaînes non traduites dans la mémoire de traduction...</translation>
    </message>
    <message>
        <source>Pre-translation needs an original: open one with File, Open Original.</source>
        <translation>La prétraduction a besoin d&apos;un original : ouvrez-en un avec Fichier, Ouvrir l&apos;original.</translation>
    </message>
    <message>
        <source>No untranslated string has a match in the translation memory.</source>
        <translation>Aucune chaîne non traduite n&apos;a de correspondance dans la mémoire de traduction.</translation>
    </message>
    <message>
        <source>Pre-translate (%1 strings)</source>
        <translation>Prétraduction (%1 chaînes)</translation>
    </message>
    <message>
        <source>Pre-translated %1 strings (%2 with several translations to choose from).</source>
        <translation>%1 chaînes prétraduites (%2 avec plusieurs traductions au choix).</translation>
    </message>
    <message>
        <source>Pre-translate (1 string)</source>
        <translation>Prétraduction (1 chaîne)</translation>
    </message>
    <message>
        <source>%1 of them took a fuzzy match and are to be reviewed. Show them in the string list?</source>
        <translation>%1 d’entre elles ont pris une correspondance floue et sont à relire. Les afficher dans la liste des chaînes ?</translation>
    </message>
</context>
<context>
    <name>CPrintCommands</name>
    <message>
        <source>Cannot print %1: the printer could not be started.</source>
        <translation>Impossible d&apos;imprimer %1 : l&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Cannot print %1: no printer is set up.</source>
        <translation>Impossible d&apos;imprimer %1 : aucune imprimante n&apos;est configurée.</translation>
    </message>
    <message>
        <source>Cannot print %1: there is no printer named &quot;%2&quot;.</source>
        <translation>Impossible d&apos;imprimer %1 : il n&apos;y a pas d&apos;imprimante nommée « %2 ».</translation>
    </message>
</context>
<context>
    <name>CPrintProgress</name>
    <message>
        <source>Laying out the pages of %1...</source>
        <translation>Mise en page de %1...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Impression de la page %1 sur %2...</translation>
    </message>
    <message>
        <source>Preparing page %1 of %2 of the preview...</source>
        <translation>Préparation de la page %1 sur %2 de l&apos;aperçu...</translation>
    </message>
</context>
<context>
    <name>CRenumberingPreview</name>
    <message>
        <source>Renumbers no string</source>
        <translation>Ne renumérote aucune chaîne</translation>
    </message>
    <message>
        <source>Renumbers %1 to %2</source>
        <translation>Renumérote %1 en %2</translation>
    </message>
    <message>
        <source>Renumbers %1 ... %2 to %3 ... %4</source>
        <translation>Renumérote %1 ... %2 en %3 ... %4</translation>
    </message>
    <message>
        <source>The table is full: a table of %1 strings or more takes no further string.</source>
        <translation>La table est pleine : une table de %1 chaînes ou plus n&apos;accepte plus de chaîne.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Go On</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>This edit gives %1 added strings new identifiers. Go on?</source>
        <translation>Cette modification donne de nouveaux identifiants à %1 chaînes ajoutées. Continuer ?</translation>
    </message>
    <message>
        <source>%1 renumbers %2 added string</source>
        <translation>%1 renumérote %2 chaîne ajoutée</translation>
    </message>
    <message>
        <source>%1 renumbers %2 added strings</source>
        <translation>%1 renumérote %2 chaînes ajoutées</translation>
    </message>
</context>
<context>
    <name>CSaveBackups</name>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Enregistrer &amp;sans copie de sauvegarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CSpellAllCommand</name>
    <message>
        <source>Checking the spelling of every string...</source>
        <translation>Vérification de l’orthographe de toutes les chaînes...</translation>
    </message>
    <message>
        <source>Strings checked for spelling in %1: %2; with a misspelled word: %3.</source>
        <translation>Chaînes dont l’orthographe a été vérifiée (%1) : %2 ; avec un mot mal orthographié : %3.</translation>
    </message>
    <message>
        <source>Untranslated strings are not checked (%1).</source>
        <translation>Les chaînes non traduites ne sont pas vérifiées (%1).</translation>
    </message>
    <message>
        <source>Show them in the string list?</source>
        <translation>Les afficher dans la liste des chaînes ?</translation>
    </message>
</context>
<context>
    <name>CTablePrinter</name>
    <message>
        <source>String Index</source>
        <translation>Index de chaîne</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID de tableau</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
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
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europe occidentale</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Take the Other Text</source>
        <translation>Prendre l&apos;autre texte</translation>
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
        <translation> ou </translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its name: choose %2, or name it %3.</source>
        <translation>Le nom de %1 ne dit pas son format : choisissez %2, ou nommez-le %3.</translation>
    </message>
    <message>
        <source>Give the language of the original and the language of the translation, such as en and de.</source>
        <translation>Indiquez la langue de l&apos;original et celle de la traduction, par exemple en et fr.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag: give one such as en, de or pt-BR.</source>
        <translation>« %1 » n&apos;est pas une étiquette de langue : indiquez-en une comme en, fr ou pt-BR.</translation>
    </message>
    <message>
        <source>Import (1 string)</source>
        <translation>Import (1 chaîne)</translation>
    </message>
    <message>
        <source>Import (%1 strings)</source>
        <translation>Import (%1 chaînes)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Parco&amp;urir...</translation>
    </message>
    <message>
        <source>Translation files (%1)</source>
        <translation>Fichiers de traduction (%1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Le texte ne peut pas être enregistré : le caractère %1 est un caractère NUL (U+0000), qu&apos;un texte ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The text cannot be stored: the character %1 at character %2 is not in the string file&apos;s code page (%3).</source>
        <translation>Le texte ne peut pas être enregistré : le caractère %1 à la position %2 n&apos;est pas dans la page de code du fichier de chaînes (%3).</translation>
    </message>
    <message>
        <source>The text is not valid Unicode at character %1.</source>
        <translation>Le texte n&apos;est pas de l&apos;Unicode valide au caractère %1.</translation>
    </message>
    <message>
        <source>The text cannot be stored: a backslash followed by &quot;n&quot; at character %1 would be read back as a line break.</source>
        <translation>Le texte ne peut pas être enregistré : une barre oblique inverse suivie de « n » au caractère %1 serait relue comme un saut de ligne.</translation>
    </message>
    <message>
        <source>The text cannot be stored: it holds a NUL character (U+0000) at character %1.</source>
        <translation>Le texte ne peut pas être enregistré : il contient un caractère NUL (U+0000) au caractère %1.</translation>
    </message>
    <message>
        <source>The text is too long: it takes %1 characters (a line break takes two), and a string holds at most %2.</source>
        <translation>Le texte est trop long : il prend %1 caractères (un saut de ligne en prend deux), et une chaîne en contient au plus %2.</translation>
    </message>
</context>
<context>
    <name>SavePrompt</name>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SearchMessages</name>
    <message>
        <source>The regular expression is not valid: %1 (at character %2).</source>
        <translation>L&apos;expression régulière n&apos;est pas valide : %1 (au caractère %2).</translation>
    </message>
    <message>
        <source>Not an identifier pair: give %1, or @ARRAYID alone.</source>
        <translation>Ce n&apos;est pas une paire d&apos;identifiants : indiquez %1, ou @ARRAYID seul.</translation>
    </message>
</context>
<context>
    <name>StringFilter</name>
    <message>
        <source>There is no state is:%1 (the states are %2).</source>
        <translation>L&apos;état is:%1 n&apos;existe pas (les états sont %2).</translation>
    </message>
    <message>
        <source>No original is open: the states come from one (File, Open Original...).</source>
        <translation>Aucun original n&apos;est ouvert : les états en viennent (Fichier, Ouvrir l&apos;original...).</translation>
    </message>
    <message>
        <source>The spelling of the strings is not checked yet: Tools, Check Spelling of All Strings.</source>
        <translation>L’orthographe des chaînes n’est pas encore vérifiée : Outils, Vérifier l’orthographe de toutes les chaînes.</translation>
    </message>
</context>
<context>
    <name>TableEdits</name>
    <message>
        <source>Error: This program will not grow original portions of Kavrin.str</source>
        <translation>Erreur : ce programme n&apos;agrandit pas les parties d&apos;origine de Kavrin.str</translation>
    </message>
    <message>
        <source>Error: This program will not delete original portions of Kavrin.str</source>
        <translation>Erreur : ce programme ne supprime pas les parties d&apos;origine de Kavrin.str</translation>
    </message>
    <message>
        <source>Maximum total string has been reached</source>
        <translation>Le nombre maximal de chaînes est atteint</translation>
    </message>
    <message>
        <source>Maximum total strings has been reached</source>
        <translation>Le nombre maximal de chaînes est atteint.</translation>
    </message>
    <message>
        <source>There is no string to change: the table holds no strings.</source>
        <translation>Il n&apos;y a aucune chaîne à modifier : la table ne contient aucune chaîne.</translation>
    </message>
    <message>
        <source>There is no string at position %1: the table holds %2 strings.</source>
        <translation>Il n&apos;y a pas de chaîne à la position %1 : la table contient %2 chaînes.</translation>
    </message>
    <message>
        <source>No identifiers are left for added strings: this edit would need an Array ID above 65535.</source>
        <translation>Il ne reste plus d&apos;identifiants pour les chaînes ajoutées : cette modification demanderait un ID de tableau supérieur à 65535.</translation>
    </message>
    <message>
        <source>This edit would give a string the identifiers %1, which the string at position %2 already holds.</source>
        <translation>Cette modification donnerait à une chaîne les identifiants %1, que la chaîne à la position %2 possède déjà.</translation>
    </message>
    <message>
        <source>There is no group to append to: no string has the Array ID %1.</source>
        <translation>Il n&apos;y a pas de groupe auquel ajouter : aucune chaîne n&apos;a l&apos;ID de tableau %1.</translation>
    </message>
    <message>
        <source>The group is full: its first run ends at String Index %1, so a string appended to it would no longer have the Array ID %2.</source>
        <translation>Le groupe est plein : sa première série se termine à l&apos;index de chaîne %1, une chaîne ajoutée n&apos;aurait donc plus l&apos;ID de tableau %2.</translation>
    </message>
    <message>
        <source>There is no text to replace.</source>
        <translation>Il n&apos;y a aucun texte à remplacer.</translation>
    </message>
</context>
<context>
    <name>kavrin::CAboutDialog</name>
    <message>
        <source>About KavrinStrEdit</source>
        <translation>À propos de KavrinStrEdit</translation>
    </message>
    <message>
        <source>KavrinStrEdit Version %1</source>
        <translation>KavrinStrEdit version %1</translation>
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
        <translation>Garder des copies de sauve&amp;garde</translation>
    </message>
    <message>
        <source>Keep each file as it was before its first save as NAME.str.bak</source>
        <translation>Garder chaque fichier tel qu&apos;il était avant son premier enregistrement sous NOM.str.bak</translation>
    </message>
</context>
<context>
    <name>kavrin::CCodePageGuessBar</name>
    <message>
        <source>Code page guess</source>
        <translation>Page de code devinée</translation>
    </message>
    <message>
        <source>&amp;Switch</source>
        <translation>&amp;Changer</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>Ig&amp;norer</translation>
    </message>
    <message>
        <source>The texts look like %1.</source>
        <translation>Les textes semblent être en %1.</translation>
    </message>
</context>
<context>
    <name>kavrin::CCodePageMenu</name>
    <message>
        <source>&amp;Central European (Windows-1250)</source>
        <translation>&amp;Europe centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>C&amp;yrillic (Windows-1251)</source>
        <translation>C&amp;yrillique (Windows-1251)</translation>
    </message>
    <message>
        <source>&amp;Western European (Windows-1252)</source>
        <translation>Europe &amp;occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>&amp;Greek (Windows-1253)</source>
        <translation>&amp;Grec (Windows-1253)</translation>
    </message>
    <message>
        <source>&amp;Turkish (Windows-1254)</source>
        <translation>&amp;Turc (Windows-1254)</translation>
    </message>
    <message>
        <source>&amp;Hebrew (Windows-1255)</source>
        <translation>&amp;Hébreu (Windows-1255)</translation>
    </message>
    <message>
        <source>&amp;Arabic (Windows-1256)</source>
        <translation>&amp;Arabe (Windows-1256)</translation>
    </message>
    <message>
        <source>&amp;Baltic (Windows-1257)</source>
        <translation>&amp;Balte (Windows-1257)</translation>
    </message>
    <message>
        <source>&amp;Vietnamese (Windows-1258)</source>
        <translation>&amp;Vietnamien (Windows-1258)</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>&amp;Page de code</translation>
    </message>
    <message>
        <source>Use for &amp;New Files</source>
        <translation>Utiliser pour les &amp;nouveaux fichiers</translation>
    </message>
</context>
<context>
    <name>kavrin::CCompareDialog</name>
    <message>
        <source>changed</source>
        <translation>modifiée</translation>
    </message>
    <message>
        <source>only there</source>
        <translation>là-bas seulement</translation>
    </message>
    <message>
        <source>only here</source>
        <translation>ici seulement</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>déplacée</translation>
    </message>
    <message>
        <source>The strings are the same as in %1.</source>
        <translation>Les chaînes sont les mêmes que dans %1.</translation>
    </message>
    <message>
        <source>Against %1: %2, %3, %4, %5.</source>
        <translation>Par rapport à %1 : %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparaison avec %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Ce fichier</translation>
    </message>
    <message>
        <source>The other file</source>
        <translation>L&apos;autre fichier</translation>
    </message>
    <message>
        <source>&amp;Take the other text</source>
        <translation>Prendre l&apos;autre &amp;texte</translation>
    </message>
</context>
<context>
    <name>kavrin::CExchangeDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&amp;Translation file to write:</source>
        <translation>Fichier de &amp;traduction à écrire :</translation>
    </message>
    <message>
        <source>&amp;Translation file:</source>
        <translation>Fichier de &amp;traduction :</translation>
    </message>
    <message>
        <source>By the file&apos;s extension</source>
        <translation>D&apos;après l&apos;extension du fichier</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>&amp;Original (optional):</source>
        <translation>Ori&amp;ginal (facultatif) :</translation>
    </message>
    <message>
        <source>&amp;Source language:</source>
        <translation>Langue &amp;source :</translation>
    </message>
    <message>
        <source>Ta&amp;rget language:</source>
        <translation>Langue &amp;cible :</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>CSV se&amp;parator:</source>
        <translation>Sépa&amp;rateur CSV :</translation>
    </message>
    <message>
        <source>&amp;Keep texts that are still the original&apos;s as translated</source>
        <translation>Garder comme tra&amp;duits les textes encore identiques à l&apos;original</translation>
    </message>
    <message>
        <source>Take translations whose &amp;source text has changed</source>
        <translation>Prendre les traductions dont le texte &amp;source a changé</translation>
    </message>
    <message>
        <source>Take f&amp;uzzy translations</source>
        <translation>Prendre les traductions f&amp;loues</translation>
    </message>
</context>
<context>
    <name>kavrin::CFindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Remplacer &amp;par :</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Mots &amp;entiers uniquement</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>E&amp;xpression régulière</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Re&amp;mplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>kavrin::CFormStatusFields</name>
    <message>
        <source>The text box takes at most %1 characters.</source>
        <translation>La zone de texte accepte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>1 string</source>
        <translation>1 chaîne</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>Position %1 · %2</source>
        <translation>Position %1 · %2</translation>
    </message>
    <message>
        <source>%1 / %2 characters</source>
        <translation>%1 / %2 caractères</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Non appliqué</translation>
    </message>
</context>
<context>
    <name>kavrin::CGlossaryCommands</name>
    <message>
        <source>No glossary is open for this file. Open one or start a new one now?</source>
        <translation>Aucun glossaire n&apos;est ouvert pour ce fichier. En ouvrir un ou en commencer un nouveau maintenant ?</translation>
    </message>
    <message>
        <source>A term comes from the original: open the original first (File, Open Original...).</source>
        <translation>Un terme vient de l&apos;original : ouvrez d&apos;abord l&apos;original (Fichier, Ouvrir l&apos;original...).</translation>
    </message>
    <message>
        <source>Select the term in the original and its translation in the text box first.</source>
        <translation>Sélectionnez d&apos;abord le terme dans l&apos;original et sa traduction dans la zone de texte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot; is in the glossary already.</source>
        <translation>« %1 » en « %2 » est déjà dans le glossaire.</translation>
    </message>
    <message>
        <source>The term was not added. %1</source>
        <translation>Le terme n&apos;a pas été ajouté. %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as &quot;%2&quot; is added to the glossary.</source>
        <translation>« %1 » en « %2 » est ajouté au glossaire.</translation>
    </message>
    <message>
        <source>The glossary was not opened. %1</source>
        <translation>Le glossaire n&apos;a pas été ouvert. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CGlossaryDialog</name>
    <message>
        <source>Glossaries (*.tbx *.csv)</source>
        <translation>Glossaires (*.tbx *.csv)</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glossaire</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Close &amp;Glossary</source>
        <translation>Fermer le &amp;glossaire</translation>
    </message>
    <message>
        <source>Sea&amp;rch:</source>
        <translation>Re&amp;chercher :</translation>
    </message>
    <message>
        <source>Search the terms</source>
        <translation>Rechercher dans les termes</translation>
    </message>
    <message>
        <source>&amp;Terms:</source>
        <translation>&amp;Termes :</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termes</translation>
    </message>
    <message>
        <source>Source Term</source>
        <translation>Terme source</translation>
    </message>
    <message>
        <source>Target Term</source>
        <translation>Terme cible</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ne&amp;w Term</source>
        <translation>Nou&amp;veau terme</translation>
    </message>
    <message>
        <source>&amp;Delete Term</source>
        <translation>Su&amp;pprimer le terme</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>No glossary is open for this file. Start a new one or open one.</source>
        <translation>Aucun glossaire n&apos;est ouvert pour ce fichier. Commencez-en un nouveau ou ouvrez-en un.</translation>
    </message>
    <message>
        <source>A new glossary, not saved yet.</source>
        <translation>Un nouveau glossaire, pas encore enregistré.</translation>
    </message>
    <message>
        <source>The glossary: %1</source>
        <translation>Le glossaire : %1</translation>
    </message>
    <message>
        <source>Save changes to the glossary %1?</source>
        <translation>Enregistrer les modifications du glossaire %1 ?</translation>
    </message>
    <message>
        <source>Open Glossary</source>
        <translation>Ouvrir un glossaire</translation>
    </message>
    <message>
        <source>The glossary was not opened. %1</source>
        <translation>Le glossaire n&apos;a pas été ouvert. %1</translation>
    </message>
    <message>
        <source>The glossary was not saved: the term &quot;%1&quot; needs both a source term and a target term.</source>
        <translation>Le glossaire n&apos;a pas été enregistré : le terme « %1 » a besoin d&apos;un terme source et d&apos;un terme cible.</translation>
    </message>
    <message>
        <source>The glossary was not saved. %1</source>
        <translation>Le glossaire n&apos;a pas été enregistré. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CGoCommands</name>
    <message>
        <source>No original is open.</source>
        <translation>Aucun original n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The strings are still being checked against the original.</source>
        <translation>Les chaînes sont encore en cours de vérification par rapport à l&apos;original.</translation>
    </message>
    <message>
        <source>Went round from the first string to the last.</source>
        <translation>Reprise à la dernière chaîne après la première.</translation>
    </message>
    <message>
        <source>Went round from the last string to the first.</source>
        <translation>Reprise à la première chaîne après la dernière.</translation>
    </message>
    <message>
        <source>No string is untranslated.</source>
        <translation>Aucune chaîne n&apos;est non traduite.</translation>
    </message>
    <message>
        <source>No string has warnings.</source>
        <translation>Aucune chaîne n&apos;a d&apos;avertissement.</translation>
    </message>
    <message>
        <source>No string is left untranslated.</source>
        <translation>Il ne reste aucune chaîne non traduite.</translation>
    </message>
    <message>
        <source>The original has no string with this key.</source>
        <translation>L&apos;original n&apos;a aucune chaîne de cette clé.</translation>
    </message>
</context>
<context>
    <name>kavrin::CGoToPairDialog</name>
    <message>
        <source>Go To Pair</source>
        <translation>Aller à la paire</translation>
    </message>
    <message>
        <source>&amp;Identifier pair:</source>
        <translation>&amp;Paire d&apos;identifiants :</translation>
    </message>
</context>
<context>
    <name>kavrin::CImportErrorsDialog</name>
    <message>
        <source>1 error</source>
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No text would change</source>
        <translation>Aucun texte ne changerait</translation>
    </message>
    <message>
        <source>1 text can be imported</source>
        <translation>1 texte peut être importé</translation>
    </message>
    <message>
        <source>%1 texts can be imported</source>
        <translation>%1 textes peuvent être importés</translation>
    </message>
    <message>
        <source>%1 in %2. %3.</source>
        <translation>%1 dans %2. %3.</translation>
    </message>
    <message>
        <source>%1 in %2. %3; the entries with errors are left out.</source>
        <translation>%1 dans %2. %3 ; les entrées avec des erreurs sont laissées de côté.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Import the valid texts</source>
        <translation>Importer les textes valides</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>kavrin::CKavrinStrEditView</name>
    <message>
        <source>Apply Changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Insert String</source>
        <translation>Insérer une chaîne</translation>
    </message>
    <message>
        <source>Append String</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Remove String</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>String text</source>
        <translation>Texte de la chaîne</translation>
    </message>
    <message>
        <source>G&amp;oTo</source>
        <translation>A&amp;tteindre</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID de tableau</translation>
    </message>
    <message>
        <source>String Index</source>
        <translation>Index de chaîne</translation>
    </message>
    <message>
        <source>Arra&amp;y ID</source>
        <translation>ID de ta&amp;bleau</translation>
    </message>
    <message>
        <source>String Inde&amp;x</source>
        <translation>Inde&amp;x de chaîne</translation>
    </message>
    <message>
        <source>&amp;Apply Changes</source>
        <translation>Appliquer les &amp;modifications</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>A&amp;ppend</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Apply the changes to the shown string before saving?</source>
        <translation>Appliquer les modifications à la chaîne affichée avant d&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Apply the changes to the shown string?</source>
        <translation>Appliquer les modifications à la chaîne affichée ?</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo, then what it undoes or redoes</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>kavrin::CMainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configuration de l&apos;imp&amp;ression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>Re&amp;mplacer...</translation>
    </message>
    <message>
        <source>&amp;Go To Pair...</source>
        <translation>Aller à la pa&amp;ire...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>String &amp;List</source>
        <translation>&amp;Liste des chaînes</translation>
    </message>
    <message>
        <source>&amp;Filter Strings</source>
        <translation>&amp;Filtrer les chaînes</translation>
    </message>
    <message>
        <source>&amp;About KavrinStrEdit...</source>
        <translation>À &amp;propos de KavrinStrEdit...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>Open Ori&amp;ginal...</source>
        <translation>Ouvrir l&apos;origi&amp;nal...</translation>
    </message>
    <message>
        <source>&amp;Close Original</source>
        <translation>&amp;Fermer l&apos;original</translation>
    </message>
    <message>
        <source>Next &amp;Untranslated</source>
        <translation>Suivante &amp;non traduite</translation>
    </message>
    <message>
        <source>&amp;Previous Untranslated</source>
        <translation>Précédente non &amp;traduite</translation>
    </message>
    <message>
        <source>Next with &amp;Warnings</source>
        <translation>Suivante avec &amp;avertissements</translation>
    </message>
    <message>
        <source>Previous with W&amp;arnings</source>
        <translation>Précédente avec a&amp;vertissements</translation>
    </message>
    <message>
        <source>Apply and Next Un&amp;translated</source>
        <translation>Appliquer et suivante non tra&amp;duite</translation>
    </message>
    <message>
        <source>&amp;Copy Original</source>
        <translation>&amp;Copier l&apos;original</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>A&amp;ller</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Su&amp;ggestions</source>
        <translation>&amp;Suggestions</translation>
    </message>
    <message>
        <source>Pre-tr&amp;anslate...</source>
        <translation>Pré&amp;traduire...</translation>
    </message>
    <message>
        <source>Translation &amp;Memory...</source>
        <translation>&amp;Mémoire de traduction...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>Ter&amp;ms</source>
        <translation>Te&amp;rmes</translation>
    </message>
    <message>
        <source>&amp;Glossary...</source>
        <translation>&amp;Glossaire...</translation>
    </message>
    <message>
        <source>Add &amp;Term</source>
        <translation>&amp;Ajouter le terme</translation>
    </message>
</context>
<context>
    <name>kavrin::CMemoryDialog</name>
    <message>
        <source>Translation Memory</source>
        <translation>Mémoire de traduction</translation>
    </message>
    <message>
        <source>The memory: %1</source>
        <translation>La mémoire : %1</translation>
    </message>
    <message>
        <source>&amp;Units by languages:</source>
        <translation>&amp;Unités par langues :</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>&amp;Import TMX...</source>
        <translation>&amp;Importer un TMX...</translation>
    </message>
    <message>
        <source>&amp;Export TMX...</source>
        <translation>E&amp;xporter un TMX...</translation>
    </message>
    <message>
        <source>&amp;Remove What Came From a File...</source>
        <translation>&amp;Retirer ce qui vient d&apos;un fichier...</translation>
    </message>
    <message>
        <source>%1 units from %2 files</source>
        <translation>%1 unités venant de %2 fichiers</translation>
    </message>
</context>
<context>
    <name>kavrin::CMemoryFilesDialog</name>
    <message>
        <source>Add Files to the Memory</source>
        <translation>Ajouter des fichiers à la mémoire</translation>
    </message>
    <message>
        <source>&amp;Original:</source>
        <translation>Ori&amp;ginal :</translation>
    </message>
    <message>
        <source>&amp;Code page of its texts:</source>
        <translation>Page de &amp;code de ses textes :</translation>
    </message>
    <message>
        <source>&amp;Translation:</source>
        <translation>&amp;Traduction :</translation>
    </message>
    <message>
        <source>Code &amp;page of its texts:</source>
        <translation>Page de co&amp;de de ses textes :</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalCommands</name>
    <message>
        <source>The original was not opened. %1</source>
        <translation>L&apos;original n&apos;a pas été ouvert. %1</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalDialog</name>
    <message>
        <source>Open Original</source>
        <translation>Ouvrir l&apos;original</translation>
    </message>
    <message>
        <source>&amp;Original:</source>
        <translation>Ori&amp;ginal :</translation>
    </message>
    <message>
        <source>&amp;Code page of its texts:</source>
        <translation>Page de &amp;code de ses textes :</translation>
    </message>
</context>
<context>
    <name>kavrin::COriginalPanel</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Origina&amp;l</source>
        <translation>&amp;Original</translation>
    </message>
    <message>
        <source>Check results</source>
        <translation>Résultats des vérifications</translation>
    </message>
    <message>
        <source>Checking the strings against the original…</source>
        <translation>Vérification des chaînes par rapport à l&apos;original…</translation>
    </message>
    <message>
        <source>Not in the original</source>
        <translation>Absente de l&apos;original</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>kavrin::COutsideChanges</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder la mienne</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Reload it?</source>
        <translation>%1 a été modifié par un autre programme. Le recharger ?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was read. Overwrite it?</source>
        <translation>%1 a été modifié par un autre programme depuis sa lecture. L&apos;écraser ?</translation>
    </message>
</context>
<context>
    <name>kavrin::CPretranslateDialog</name>
    <message>
        <source>Pre-translate</source>
        <translation>Prétraduction</translation>
    </message>
    <message>
        <source>Every untranslated string that the translation memory holds its original text for takes the most recently used translation of it.</source>
        <translation>Chaque chaîne non traduite dont la mémoire de traduction contient le texte original reçoit sa traduction la plus récemment utilisée.</translation>
    </message>
    <message>
        <source>Also take &amp;fuzzy matches, to be reviewed</source>
        <translation>Prendre aussi les correspondances &amp;floues, à relire</translation>
    </message>
    <message>
        <source>From a &amp;score of:</source>
        <translation>À partir d&apos;un &amp;score de :</translation>
    </message>
    <message>
        <source>&amp;Pre-translate</source>
        <translation>&amp;Prétraduire</translation>
    </message>
</context>
<context>
    <name>kavrin::CProgressField</name>
    <message>
        <source>Reading the original…</source>
        <translation>Lecture de l&apos;original…</translation>
    </message>
    <message>
        <source>Checking against the original…</source>
        <translation>Vérification par rapport à l&apos;original…</translation>
    </message>
    <message>
        <source>Translated %1 of %2 (%3%)</source>
        <translation>%1 sur %2 traduites (%3 %)</translation>
    </message>
</context>
<context>
    <name>kavrin::CRecoveryOffer</name>
    <message>
        <source>The edits go on without it.</source>
        <translation>Les modifications continuent sans journal de récupération.</translation>
    </message>
    <message>
        <source>1 edit</source>
        <translation>1 modification</translation>
    </message>
    <message>
        <source>%1 edits</source>
        <translation>%1 modifications</translation>
    </message>
    <message>
        <source>KavrinStrEdit was not closed properly. Recover the unsaved changes to %1 (%2, the last at %3)?</source>
        <translation>KavrinStrEdit n’a pas été fermé correctement. Récupérer les modifications non enregistrées de %1 (%2, la dernière à %3) ?</translation>
    </message>
    <message>
        <source>The rest of the recovery journal is damaged: only these %1 can be recovered.</source>
        <translation>Le reste du journal de récupération est endommagé : seules ces %1 peuvent être récupérées.</translation>
    </message>
    <message>
        <source>%1 has changed since: the recovered table opens as a new, untitled document.</source>
        <translation>%1 a changé depuis : la table récupérée s’ouvre comme un nouveau document sans titre.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Plus tard</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be recovered: %1</source>
        <translation>Les modifications non enregistrées ne peuvent pas être récupérées : %1</translation>
    </message>
</context>
<context>
    <name>kavrin::CSpellingCommands</name>
    <message>
        <source>S&amp;pelling</source>
        <translation>Orthograp&amp;he</translation>
    </message>
    <message>
        <source>Spelling La&amp;nguage</source>
        <translation>Lan&amp;gue de l’orthographe</translation>
    </message>
    <message>
        <source>No spelling dictionary for %1: install %2.</source>
        <translation>Aucun dictionnaire pour %1 : installez %2.</translation>
    </message>
    <message>
        <source>Check &amp;Spelling of All Strings</source>
        <translation>&amp;Vérifier l’orthographe de toutes les chaînes</translation>
    </message>
</context>
<context>
    <name>kavrin::CSpellingMenu</name>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Aucune suggestion)</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>&amp;Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>&amp;Ignorer tout</translation>
    </message>
</context>
<context>
    <name>kavrin::CStatusBarSwitch</name>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringFinder</name>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>« %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>1 string</source>
        <translation>1 chaîne</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>Replace All (%1)</source>
        <translation>Remplacer tout (%1)</translation>
    </message>
    <message>
        <source>1 occurrence</source>
        <translation>1 occurrence</translation>
    </message>
    <message>
        <source>%1 occurrences</source>
        <translation>%1 occurrences</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>%1 remplacée(s) dans %2.</translation>
    </message>
    <message>
        <source>No string has %1.</source>
        <translation>Aucune chaîne ne contient %1.</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringListDock</name>
    <message>
        <source>String List</source>
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Filter (text, @ArrayID:StringIndex or is:untranslated)</source>
        <translation>Filtre (texte, @ArrayID:StringIndex ou is:untranslated)</translation>
    </message>
    <message>
        <source>Filter (text or @ArrayID:StringIndex)</source>
        <translation>Filtre (texte ou @ArrayID:StringIndex)</translation>
    </message>
</context>
<context>
    <name>kavrin::CStringListModel</name>
    <message>
        <source>Flagged by: %1</source>
        <translation>Signalée par : %1</translation>
    </message>
    <message>
        <source>Changed since the last save</source>
        <translation>Modifiée depuis le dernier enregistrement</translation>
    </message>
    <message>
        <source>Not in the original</source>
        <translation>Absente de l&apos;original</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Array ID</source>
        <translation>ID de tableau</translation>
    </message>
    <message>
        <source>String Index</source>
        <translation>Index de chaîne</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1 strings</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>Searching %1…</source>
        <translation>Recherche dans %1…</translation>
    </message>
    <message>
        <source>Checking %1 against the original…</source>
        <translation>Vérification de %1 par rapport à l&apos;original…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Untranslated</source>
        <translation>Non traduite</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Traduite</translation>
    </message>
    <message>
        <source>Only here</source>
        <translation>Ici seulement</translation>
    </message>
    <message>
        <source>%1, with warnings</source>
        <translation>%1, avec avertissements</translation>
    </message>
</context>
<context>
    <name>kavrin::CSuggestionCommands</name>
    <message>
        <source>Suggestions come from the translation memory while an original is open.</source>
        <translation>Les suggestions viennent de la mémoire de traduction tant qu&apos;un original est ouvert.</translation>
    </message>
    <message>
        <source>The original has no text for this string.</source>
        <translation>L&apos;original n&apos;a pas de texte pour cette chaîne.</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Aucune chaîne n&apos;est affichée.</translation>
    </message>
    <message>
        <source>Looking up...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>%1.

Move the damaged memory aside and start a new one? Nothing is deleted.</source>
        <translation>%1.

Mettre de côté la mémoire endommagée et en commencer une nouvelle ? Rien n&apos;est supprimé.</translation>
    </message>
    <message>
        <source>The damaged memory is now %1; a new one is started.</source>
        <translation>La mémoire endommagée est maintenant %1 ; une nouvelle est commencée.</translation>
    </message>
</context>
<context>
    <name>kavrin::CSuggestionsDock</name>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (et %2 autres)</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>#</source>
        <translation>n°</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Stored Source</source>
        <translation>Source enregistrée</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Aucune chaîne n&apos;est affichée.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The memory has nothing like this original.</source>
        <translation>La mémoire ne contient rien de semblable à cet original.</translation>
    </message>
</context>
<context>
    <name>kavrin::CTermsCommands</name>
    <message>
        <source>Open a glossary for this file with Tools, Glossary...</source>
        <translation>Ouvrez un glossaire pour ce fichier avec Outils, Glossaire...</translation>
    </message>
    <message>
        <source>The terms are looked for in the original: open it with File, Open Original...</source>
        <translation>Les termes sont cherchés dans l&apos;original : ouvrez-le avec Fichier, Ouvrir l&apos;original...</translation>
    </message>
    <message>
        <source>Reading the original...</source>
        <translation>Lecture de l&apos;original...</translation>
    </message>
    <message>
        <source>The original has no text for this string.</source>
        <translation>L&apos;original n&apos;a pas de texte pour cette chaîne.</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Aucune chaîne n&apos;est affichée.</translation>
    </message>
</context>
<context>
    <name>kavrin::CTermsDock</name>
    <message>
        <source>Terms</source>
        <translation>Termes</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Terme</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>No string is shown.</source>
        <translation>Aucune chaîne n&apos;est affichée.</translation>
    </message>
    <message>
        <source>The glossary has no term of this original.</source>
        <translation>Le glossaire n&apos;a aucun terme de cet original.</translation>
    </message>
</context>
</TS>
