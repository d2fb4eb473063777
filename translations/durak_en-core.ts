<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
    <context>
        <name>Application</name>
        <message>
            <source>Прерванную игру продолжить не удалось: её запись повреждена или не сходится. Файл отложен под именем %1, начата новая игра.</source>
            <translation>The interrupted game could not be continued: its record is damaged or does not add up. The file was set aside as %1, and a new game was started.</translation>
        </message>
        <message>
            <source>прерванную игру продолжает другая запущенная копия игры</source>
            <translation>another running copy of the game is continuing the interrupted game</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>неизвестный параметр «%1»</source>
            <translation>unknown option '%1'</translation>
        </message>
        <message>
            <source>после --seed нужно число</source>
            <translation>--seed needs a number after it</translation>
        </message>
        <message>
            <source>после --replay нужно имя файла истории</source>
            <translation>--replay needs the name of a history file after it</translation>
        </message>
        <message>
            <source>после --lang нужен язык: %1</source>
            <translation>--lang needs a language after it: %1</translation>
        </message>
        <message>
            <source>лишний аргумент «%1»</source>
            <translation>unexpected argument '%1'</translation>
        </message>
        <message>
            <source>--seed указан дважды</source>
            <translation>--seed given twice</translation>
        </message>
        <message>
            <source>--seed: нужно целое число от 0 до 4294967295, а не «%1»</source>
            <translation>--seed: needs a whole number from 0 to 4294967295, not '%1'</translation>
        </message>
        <message>
            <source>--replay указан дважды</source>
            <translation>--replay given twice</translation>
        </message>
        <message>
            <source>--lang указан дважды</source>
            <translation>--lang given twice</translation>
        </message>
        <message>
            <source>--lang: неизвестный язык «%1»; известны: %2</source>
            <translation>--lang: unknown language '%1'; known languages: %2</translation>
        </message>
        <message>
            <source>Использование: %1 [параметры]
Карточная игра «дурак» (подкидной и переводной) против компьютера.

  --help          показать эту справку и выйти
  --version       показать версию программы и выйти
  --seed N        начать генератор случайных чисел с числа N (0..4294967295),
                  чтобы раздачи повторялись
  --replay FILE   показать игру, записанную в файле истории
  --lang LANG     язык интерфейса на этот запуск (%2),
                  не меняя выбора в опциях

Понимает и общие параметры программ на Qt: -style, -platform, -display, -reverse,
-session и другие.
</source>
            <translation>Usage: %1 [options]
The card game durak (throw-in and transfer) against the computer.

  --help          show this help and exit
  --version       show the program's version and exit
  --seed N        start the random number generator from N (0..4294967295),
                  so that the deals repeat
  --replay FILE   show the game recorded in a history file
  --lang LANG     the interface's language for this run (%2),
                  without changing the choice in the options

Also understands the common options of Qt programs: -style, -platform, -display, -reverse,
-session and others.
</translation>
        </message>
    </context>
    <context>
        <name>Dialogs</name>
        <message>
            <source>Дурак</source>
            <translation>Durak</translation>
        </message>
    </context>
    <context>
        <name>TAbout</name>
        <message>
            <source>О программе</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Тамрель 2000!</source>
            <translation>Durak 2000!</translation>
        </message>
        <message>
            <source>Эта версия устарела! Нажмите сюда, чтобы получить свежую версию ТАМРЕЛЬ из Интернета.</source>
            <translation>This version is outdated! Click here to get a fresh version of DURAK 2000 from the Internet.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
    </context>
    <context>
        <name>TMyCloseGame</name>
        <message>
            <source>Завершение игры</source>
            <translation>End the game</translation>
        </message>
        <message>
            <source>&amp;Да</source>
            <translation>&amp;Yes</translation>
        </message>
        <message>
            <source>&amp;Нет</source>
            <translation>&amp;No</translation>
        </message>
    </context>
    <context>
        <name>TOptions</name>
        <message>
            <source>Опции</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Основные</source>
            <translation>Main</translation>
        </message>
        <message>
            <source>&amp;Сортировать карты </source>
            <translation>&amp;Sort cards </translation>
        </message>
        <message>
            <source> Вид сортировки </source>
            <translation> Sort by </translation>
        </message>
        <message>
            <source>По &amp;масти</source>
            <translation>S&amp;uit</translation>
        </message>
        <message>
            <source>По &amp;достоинству</source>
            <translation>&amp;Rank</translation>
        </message>
        <message>
            <source> Козыря располагать </source>
            <translation> Put trumps </translation>
        </message>
        <message>
            <source>&amp;Справа</source>
            <translation>On the ri&amp;ght</translation>
        </message>
        <message>
            <source>С&amp;лева</source>
            <translation>On the &amp;left</translation>
        </message>
        <message>
            <source>Продолжать прерванную &amp;игру</source>
            <translation>Con&amp;tinue an interrupted game</translation>
        </message>
        <message>
            <source>Игра, прерванная выходом из программы, продолжится при следующем запуске</source>
            <translation>A game interrupted by leaving the program goes on at the next start</translation>
        </message>
        <message>
            <source>&amp;Анимировать карты</source>
            <translation>&amp;Animate cards</translation>
        </message>
        <message>
            <source>&amp;Подсказывать ход</source>
            <translation>Show move &amp;hints</translation>
        </message>
        <message>
            <source>&amp;Статистика</source>
            <translation>Stat&amp;istics</translation>
        </message>
        <message>
            <source>&amp;Быстрый старт</source>
            <translation>&amp;Quick start</translation>
        </message>
        <message>
            <source>&amp;Звук при движении карт</source>
            <translation>Sou&amp;nd when cards move</translation>
        </message>
        <message>
            <source>Сброс &amp;результата</source>
            <translation>Reset the score to &amp;zero</translation>
        </message>
        <message>
            <source>Установить счет игры 0:0</source>
            <translation>Set the score to 0:0</translation>
        </message>
        <message>
            <source>Дополнительные</source>
            <translation>More</translation>
        </message>
        <message>
            <source> Анимация </source>
            <translation> Animation </translation>
        </message>
        <message>
            <source>Время анимации (в мсек)</source>
            <translation>Animation time (ms)</translation>
        </message>
        <message>
            <source>Время анимации</source>
            <translation>Animation time</translation>
        </message>
        <message>
            <source>Количество фаз</source>
            <translation>Number of steps</translation>
        </message>
        <message>
            <source>Мигание указателя</source>
            <translation>Blinking hints</translation>
        </message>
        <message>
            <source>Время задержки</source>
            <translation>Blink delay</translation>
        </message>
        <message>
            <source>Имя пользователя:</source>
            <translation>Player name:</translation>
        </message>
        <message>
            <source>&amp;Уровень компьютера:</source>
            <translation>Computer le&amp;vel:</translation>
        </message>
        <message>
            <source>Как играет компьютер; новый уровень действует со следующей раздачи</source>
            <translation>How the computer plays; a new level applies from the next deal</translation>
        </message>
        <message>
            <source>Уровень компьютера</source>
            <translation>Computer level</translation>
        </message>
        <message>
            <source>&amp;Честная раздача</source>
            <translation>&amp;Fair deal</translation>
        </message>
        <message>
            <source>Простая тасовка без пересдачи и без подмены карт, одинаково для обеих сторон</source>
            <translation>A plain shuffle with no redeal and no swapped cards, the same for both sides</translation>
        </message>
        <message>
            <source>Интерфейс</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Язык / Language:</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>Язык / Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Новый язык появится при следующем запуске программы.</source>
            <translation>A new language takes effect the next time the program starts.</translation>
        </message>
        <message>
            <source>Сообщать, что версия устарела</source>
            <translation>Tell me when this version is outdated</translation>
        </message>
        <message>
            <source>Окно «О программе» при запуске, когда вышла новая версия</source>
            <translation>The About box at start when a new version is out</translation>
        </message>
        <message>
            <source>Показывать бегущую строку</source>
            <translation>Show the scrolling banner</translation>
        </message>
        <message>
            <source>Строка с адресом для сообщений об ошибках время от времени проходит над картами</source>
            <translation>A line with the address for error reports scrolls over the cards now and then</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Принять данную конфигурацию</source>
            <translation>Accept these settings</translation>
        </message>
        <message>
            <source>&amp;Отменить</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>Закрыть окно, не сохраняя текущую конфигурацию</source>
            <translation>Close the window without keeping these settings</translation>
        </message>
        <message>
            <source>&amp;Справка</source>
            <translation>H&amp;elp</translation>
        </message>
        <message>
            <source>Справка по опциям</source>
            <translation>Help on the options</translation>
        </message>
    </context>
    <context>
        <name>Title</name>
        <message>
            <source>Переводной дурак 2000</source>
            <translation>Transfer durak 2000</translation>
        </message>
        <message>
            <source>Подкидной дурак 2000</source>
            <translation>Throw-in durak 2000</translation>
        </message>
        <message numerus="yes">
            <source>%1.  / Счёт: %2:%3 из %n. /</source>
            <translation>
                <numerusform>%1 — score %2:%3 in %n game</numerusform>
                <numerusform>%1 — score %2:%3 in %n games</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1.  / Счёт: %2:%3 из %n, выигрывает компьютер. /</source>
            <translation>
                <numerusform>%1 — score %2:%3 in %n game, the computer leads</numerusform>
                <numerusform>%1 — score %2:%3 in %n games, the computer leads</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1.  / Счёт: %2:%3 из %n, выигрываете вы. /</source>
            <translation>
                <numerusform>%1 — score %2:%3 in %n game, you lead</numerusform>
                <numerusform>%1 — score %2:%3 in %n games, you lead</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1.  / Счёт: %2:%3 из %n, выигрывает %4. /</source>
            <translation>
                <numerusform>%1 — score %2:%3 in %n game, %4 leads</numerusform>
                <numerusform>%1 — score %2:%3 in %n games, %4 leads</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>durak::TAbout</name>
        <message>
            <source>© 2000 авторы «Дурак 2000»</source>
            <translation>© 2000 the authors of Durak 2000</translation>
        </message>
        <message>
            <source>Программа и рисунки: команда «Дурак 2000»</source>
            <translation>Program and pictures: the Durak 2000 team</translation>
        </message>
        <message>
            <source>При возникновении ошибок сообщите по адресу  %1</source>
            <translation>Please report errors to  %1</translation>
        </message>
    </context>
    <context>
        <name>durak::TForm1</name>
        <message>
            <source>Дурак</source>
            <translation>Durak</translation>
        </message>
        <message>
            <source>&amp;Новая</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>&amp;Подкидной</source>
            <translation>&amp;Throw-in</translation>
        </message>
        <message>
            <source>П&amp;ереводной</source>
            <translation>T&amp;ransfer</translation>
        </message>
        <message>
            <source>&amp;Опции ...</source>
            <translation>&amp;Options ...</translation>
        </message>
        <message>
            <source>&amp;Статистика…</source>
            <translation>&amp;Statistics…</translation>
        </message>
        <message>
            <source>Просмотр последней &amp;игры</source>
            <translation>View the &amp;last game</translation>
        </message>
        <message>
            <source>&amp;Выход</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Во весь &amp;экран</source>
            <translation>&amp;Full screen</translation>
        </message>
        <message>
            <source>&amp;Как играть</source>
            <translation>&amp;How to play</translation>
        </message>
        <message>
            <source>&amp;Домашняя страница</source>
            <translation>Home &amp;page</translation>
        </message>
        <message>
            <source>&amp;О программе ...</source>
            <translation>&amp;About ...</translation>
        </message>
        <message>
            <source>&amp;Игра</source>
            <translation>&amp;Game</translation>
        </message>
        <message>
            <source>&amp;Помощь</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Начинает новую игру (F2)</source>
            <translation>Starts a new game (F2)</translation>
        </message>
        <message>
            <source>Вызывает окно изменения опций игры (F5)</source>
            <translation>Opens the game options (F5)</translation>
        </message>
        <message>
            <source>Выход из игры (F10)</source>
            <translation>Leaves the game (F10)</translation>
        </message>
        <message>
            <source>Вызывает помощь по игре в Тамрель (F1)</source>
            <translation>Opens the help on playing durak (F1)</translation>
        </message>
        <message>
            <source>Подсказ&amp;ка</source>
            <translation>&amp;Hint</translation>
        </message>
        <message>
            <source>Отменить &amp;ход</source>
            <translation>&amp;Undo move</translation>
        </message>
        <message>
            <source>Верну&amp;ть ход</source>
            <translation>R&amp;edo move</translation>
        </message>
        <message>
            <source>&amp;Демонстрация</source>
            <translation>&amp;Demonstration</translation>
        </message>
        <message>
            <source>Подсказывает ход (H)</source>
            <translation>Suggests a move (H)</translation>
        </message>
        <message>
            <source>Законченных игр пока нет.</source>
            <translation>No game has been finished yet.</translation>
        </message>
    </context>
    <context>
        <name>durak::TOptions</name>
        <message>
            <source>Лёгкий</source>
            <translation>Easy</translation>
        </message>
        <message>
            <source>Обычный</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Сильный</source>
            <translation>Strong</translation>
        </message>
        <message>
            <source>Русский</source>
            <translation>Russian</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
    </context>
    <context>
        <name>durak::TableWidget</name>
        <message>
            <source>Стол</source>
            <translation>Table</translation>
        </message>
    </context>
</TS>
