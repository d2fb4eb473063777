<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>Banner</name>
    <message>
        <source>Тамрель 2000! Version %1   Сообщайте, пожалуйста, об ошибках автору программы по адресу %2 и прикладывайте к письму файл настроек durak.INI и файл истории durak.LOG.</source>
        <translation>Tamrel 2000! Version %1   Please report errors to the author of the program at %2 and attach the settings file durak.INI and the history file durak.LOG to your message.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Не удалось загрузить рисунок %1</source>
        <translation>Could not load the picture %1</translation>
    </message>
</context>
<context>
    <name>TablePictures</name>
    <message>
        <source>ru</source>
        <extracomment>The lettering of the table's pictures (the words on the action button, the corner letters of jack, queen, king and ace): one of those view/artwork draws, ru or en.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>ViewedGames</name>
    <message>
        <source>обычный уровень</source>
        <translation>Normal level</translation>
    </message>
    <message>
        <source>сильный уровень</source>
        <translation>Strong level</translation>
    </message>
    <message>
        <source>лёгкий уровень</source>
        <translation>Easy level</translation>
    </message>
    <message>
        <source>ничья</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>вы победили</source>
        <translation>you won</translation>
    </message>
    <message>
        <source>компьютер выиграл</source>
        <translation>the computer won</translation>
    </message>
    <message>
        <source>переводной</source>
        <translation>Transfer durak</translation>
    </message>
    <message>
        <source>подкидной</source>
        <translation>Throw-in durak</translation>
    </message>
    <message>
        <source>%1, %2, %3: %4</source>
        <extracomment>date, variant, level: result (2026-12-16, переводной, обычный уровень: вы победили)</extracomment>
        <translation>%1, %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>durak::ReplayViewer</name>
    <message>
        <source>Дурак — просмотр игры</source>
        <translation>Durak — game viewer</translation>
    </message>
    <message>
        <source>◀◀ В начало</source>
        <translation>◀◀ Start</translation>
    </message>
    <message>
        <source>К сдаче (Home)</source>
        <translation>To the deal (Home)</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>На ход назад (←)</source>
        <translation>One move back (←)</translation>
    </message>
    <message>
        <source>▶ Играть</source>
        <translation>▶ Play</translation>
    </message>
    <message>
        <source>Играть дальше / остановить (пробел)</source>
        <translation>Play on / stop (Space)</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>На ход вперёд (→)</source>
        <translation>One move forward (→)</translation>
    </message>
    <message>
        <source>В конец ▶▶</source>
        <translation>End ▶▶</translation>
    </message>
    <message>
        <source>К концу записи (End)</source>
        <translation>To the end of the record (End)</translation>
    </message>
    <message>
        <source>(игра %1 из %2; PgUp, PgDn — другие)</source>
        <translation>(game %1 of %2; PgUp, PgDn — the others)</translation>
    </message>
    <message>
        <source>Игра показана до этого места.</source>
        <translation>The game is shown up to this point.</translation>
    </message>
    <message>
        <source>■ Стоп</source>
        <translation>■ Stop</translation>
    </message>
    <message>
        <source>Показать нечего</source>
        <translation>Nothing to show</translation>
    </message>
    <message>
        <source>игра не окончена · %1 из %2</source>
        <translation>game not finished · %1 of %2</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1.</source>
        <translation>Could not read the file %1.</translation>
    </message>
</context>
</TS>
