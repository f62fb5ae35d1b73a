<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>zorvan::AnswerLogWriter</name>
    <message>
        <source>Ответы учеников не записаны в файл «%1»: %2. Результаты тестов в журналах это не затрагивает.</source>
        <translation>The pupils’ answers were not written to the file “%1”: %2. The test results in the journals are not affected.</translation>
    </message>
</context>
<context>
    <name>zorvan::ClassFolder</name>
    <message>
        <source>это не папка</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>папка не найдена</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>Папка класса «%1» (%2) недоступна: %3.</source>
        <translation>The class folder “%1” (%2) cannot be used: %3.</translation>
    </message>
    <message>
        <source>параметр --folder</source>
        <translation>the --folder option</translation>
    </message>
    <message>
        <source>Папка класса (настройка ClassFolder) недоступна: в настройке не имя папки.</source>
        <translation>The class folder (the ClassFolder setting) cannot be used: the setting holds no folder name.</translation>
    </message>
    <message>
        <source>Папка класса «%1» (настройка ClassFolder) недоступна: в настройке нужен полный путь к папке, например /srv/school/class-2a.</source>
        <translation>The class folder “%1” (the ClassFolder setting) cannot be used: the setting needs the folder’s full path, for example /srv/school/class-2a.</translation>
    </message>
    <message>
        <source>настройка ClassFolder</source>
        <translation>the ClassFolder setting</translation>
    </message>
    <message>
        <source>Не удалось создать папку для списка класса и журналов «%1».</source>
        <translation>Could not create the folder for the class list and the journals, “%1”.</translation>
    </message>
</context>
<context>
    <name>zorvan::CommandLine</name>
    <message>
        <source>после --%1 нужно указать %2</source>
        <translation>--%1 must be followed by %2</translation>
    </message>
    <message>
        <source>параметр --%1 указан больше одного раза</source>
        <translation>the option --%1 is given more than once</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>у параметра --%1 не бывает значения</source>
        <translation>the option --%1 takes no value</translation>
    </message>
    <message>
        <source>Использование: zorvan [параметры]
Zorvan: устный счёт для младших школьников: таблица умножения, таблица деления,
сложение и вычитание, тренировка и тесты с журналом результатов.

Параметры:
  --folder ПАПКА   папка класса: список учащихся «Список.txt» и журналы
                   результатов; без него: настройка ClassFolder, затем папка
                   программы, если в неё можно писать или в ней уже есть
                   список или журнал, иначе папка данных пользователя
                   (~/.local/share/Zorvan)
  --practice       открыть только окно «Повторение»: ученик повторяет примеры,
                   в которых ошибался; закрыть окно — закрыть программу
  --scale ЧИСЛО    увеличить все окна, надписи и рисунки, например 1.5 или 2
                   (для интерактивной доски или проектора); без него:
                   настройка Scale, иначе 1
  -h, --help       показать эту справку и выйти
  -v, --version    показать версию программы и выйти
</source>
        <translation>Usage: zorvan [options]
Zorvan: mental arithmetic for junior school pupils: the multiplication table,
the division table, addition and subtraction, training and tests with a journal
of results.

Options:
  --folder FOLDER  the class folder: the class list “Список.txt” and the
                   journals of results; without it: the ClassFolder setting,
                   then the program’s folder if it can be written to or already
                   holds a list or a journal, else the user’s data folder
                   (~/.local/share/Zorvan)
  --practice       open only the Practice window: a pupil practises the
                   problems they got wrong; closing it closes the program
  --scale NUMBER   enlarge every window, text and picture, for example 1.5 or 2
                   (for an interactive whiteboard or a projector); without it:
                   the Scale setting, else 1
  -h, --help       show this help and exit
  -v, --version    show the program’s version and exit
</translation>
    </message>
    <message>
        <source>папку</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>число</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>лишний параметр «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>zorvan: %1.
Справка: zorvan --help
</source>
        <translation>zorvan: %1.
Help: zorvan --help
</translation>
    </message>
    <message>
        <source>zorvan: в масштабе %1 окна не помещаются на экране %2 × %3; взят наибольший масштаб, при котором помещаются: %4.
</source>
        <translation>zorvan: at scale %1 the windows do not fit the %2 × %3 screen; the largest scale at which they fit is taken instead: %4.
</translation>
    </message>
</context>
<context>
    <name>zorvan::ComputerFolder</name>
    <message>
        <source>настройка ComputerFolders «%1» не подходит: нужно auto, yes или no</source>
        <translation>the ComputerFolders setting “%1” will not do: it must be auto, yes or no</translation>
    </message>
    <message>
        <source>В папку «%1» записывает результаты ещё один компьютер с теми же именем и сетевым адресом (скорее всего, оба установлены с одного образа диска). Результаты двух компьютеров в одной папке могут теряться. Сообщите об этом учителю.</source>
        <translation>Another computer with the same name and network address is saving results in the folder “%1” (most likely both were installed from one disk image). Results of two computers in one folder may be lost. Please tell your teacher.</translation>
    </message>
</context>
<context>
    <name>zorvan::Drill</name>
    <message>
        <source>Результат тестирования не сохранён в журнале «%1»: %2.</source>
        <translation>The test result was not saved in the journal “%1”: %2.</translation>
    </message>
    <message>
        <source>Результат тестирования пока не записан в журнал «%1»: папка не отвечает %2 секунд. Если она ответит, результат запишется.</source>
        <translation>The test result is not written in the journal “%1” yet: the folder has not answered for %2 seconds. If it answers, the result will be written.</translation>
    </message>
</context>
<context>
    <name>zorvan::DrillWidgets</name>
    <message>
        <source>Выбор учащегося</source>
        <translation>Choose a pupil</translation>
    </message>
    <message>
        <source>З А П О М Н И !</source>
        <translation>L E A R N   I T !</translation>
    </message>
    <message>
        <source>Запомни!</source>
        <translation>Learn it!</translation>
    </message>
</context>
<context>
    <name>zorvan::Exercise</name>
    <message>
        <source>Тренировка</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>ВСЯ ТАБЛИЦА</source>
        <translation>WHOLE TABLE</translation>
    </message>
    <message>
        <source>Вся таблица</source>
        <translation>Whole table</translation>
    </message>
    <message>
        <source>ТЕСТИРОВАНИЕ</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Тестирование</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Сложение и вычитание</source>
        <translation>Addition and subtraction</translation>
    </message>
    <message>
        <source>Тест от 0 до 20</source>
        <translation>Test from 0 to 20</translation>
    </message>
    <message>
        <source>Тест от минус 20 до плюс 20</source>
        <translation>Test from minus 20 to plus 20</translation>
    </message>
    <message>
        <source>Тренировка от 0 до 10</source>
        <translation>Training from 0 to 10</translation>
    </message>
    <message>
        <source>Тренировка от 0 до 20</source>
        <translation>Training from 0 to 20</translation>
    </message>
    <message>
        <source>Тренировка от минус 10 до плюс 10</source>
        <translation>Training from minus 10 to plus 10</translation>
    </message>
    <message>
        <source>Тренировка от минус 20 до плюс 20</source>
        <translation>Training from minus 20 to plus 20</translation>
    </message>
    <message>
        <source>Тестирование от 0 до 20</source>
        <translation>Test from 0 to 20</translation>
    </message>
    <message>
        <source>Тестирование от минус 20 до плюс 20</source>
        <translation>Test from minus 20 to plus 20</translation>
    </message>
    <message>
        <source>Таблица умножения</source>
        <translation>Multiplication table</translation>
    </message>
    <message>
        <source>Тренировка: таблица умножения на %1</source>
        <translation>Training: the %1 times table</translation>
    </message>
    <message>
        <source>Таблица деления</source>
        <translation>Division table</translation>
    </message>
    <message>
        <source>Тренировка: деление на %1</source>
        <translation>Training: dividing by %1</translation>
    </message>
</context>
<context>
    <name>zorvan::ExerciseWindow</name>
    <message>
        <source>Пример</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Пример с ошибкой</source>
        <translation>Problem answered wrongly</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Выбор учащегося для теста</source>
        <translation>Choose the pupil taking the test</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Начать тест</source>
        <translation>Start the test</translation>
    </message>
    <message>
        <source>Итоги тестирования</source>
        <translation>Test results</translation>
    </message>
    <message>
        <source>ещё не решён</source>
        <translation>not answered yet</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Пример %1: %2</source>
        <translation>Problem %1: %2</translation>
    </message>
</context>
<context>
    <name>zorvan::JournalCommandLine</name>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Использование: zorvan-journal [параметры] [ПАПКА…]
Журнал Zorvan: результаты тестов программы Zorvan для учителя. Журналы
«СтатистикаТУ.txt», «СтатистикаТД.txt», «СтатистикаСВ.txt» и журнал ответов
«Ответы.csv» только читаются.

Папки: названные в командной строке; без них — папка класса (как у zorvan)
и папки, открытые в прошлый раз.

Параметры:
  --folder ПАПКА   папка класса; без него: настройка ClassFolder, затем папка
                   программы, иначе папка данных пользователя
  --csv ФАЙЛ       записать тесты в ФАЙЛ (CSV для таблиц) и выйти, без окна
  --pdf ФАЙЛ       записать отчёт (таблица класса, ошибки в примерах, беглость,
                   страницы учеников) в ФАЙЛ (PDF, A4) и выйти, без окна
  --facts-csv ФАЙЛ записать из журналов ответов «Ответы.csv» по строке на
                   ученика и пример (ответов, верно, медиана времени до Enter,
                   статус) в ФАЙЛ (CSV для таблиц) и выйти, без окна
  --threshold СЕК  порог «наизусть» для --facts-csv и --pdf: %1 секунд
                   (без него 3)
  --from ДАТА      период с этого дня (ДД.ММ.ГГГГ), для --csv, --facts-csv
                   и --pdf
  --to ДАТА        период по этот день (ДД.ММ.ГГГГ), для --csv, --facts-csv
                   и --pdf
  -h, --help       показать эту справку и выйти
  -v, --version    показать версию программы и выйти

С --csv, --facts-csv и --pdf код выхода 1, если папку, журнал или журнал
ответов не удалось прочитать или файл не удалось записать (файл всё же
пишется из того, что прочитано); повреждённые участки журналов называются
в stderr, но ошибкой не считаются.
</source>
        <translation>Usage: zorvan-journal [options] [FOLDER…]
Zorvan Journal: the results of Zorvan&apos;s tests, for the teacher. The journals
“СтатистикаТУ.txt”, “СтатистикаТД.txt”, “СтатистикаСВ.txt” and the answer log
“Ответы.csv” are only read.

Folders: those named on the command line; without them, the class folder (as
zorvan finds it) and the folders open last time.

Options:
  --folder FOLDER  the class folder; without it: the ClassFolder setting, then
                   the program&apos;s folder, else the user&apos;s data folder
  --csv FILE       write the tests to FILE (CSV for spreadsheets) and exit,
                   without a window
  --pdf FILE       write the report (class table, errors in problems, fluency,
                   the pupils&apos; pages) to FILE (PDF, A4) and exit, without a window
  --facts-csv FILE write a line for each pupil and problem from the answer logs
                   “Ответы.csv” (answers, right, median time to Enter, status)
                   to FILE (CSV for spreadsheets) and exit, without a window
  --threshold SEC  the “by heart” threshold for --facts-csv and --pdf: %1
                   seconds (3 without it)
  --from DATE      the period from this day (DD.MM.YYYY), for --csv,
                   --facts-csv and --pdf
  --to DATE        the period up to this day (DD.MM.YYYY), for --csv,
                   --facts-csv and --pdf
  -h, --help       show this help and exit
  -v, --version    show the program&apos;s version and exit

With --csv, --facts-csv and --pdf the exit status is 1 if a folder, a journal
or an answer log could not be read or the file could not be written (the file
is written all the same from what was read); damaged stretches of journals are
named on stderr but do not count as errors.
</translation>
    </message>
    <message>
        <source>zorvan-journal: %1.
Справка: zorvan-journal --help
</source>
        <translation>zorvan-journal: %1.
Help: zorvan-journal --help
</translation>
    </message>
    <message>
        <source>папку</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>число секунд</source>
        <translation>a number of seconds</translation>
    </message>
    <message>
        <source>дату</source>
        <translation>a date</translation>
    </message>
    <message>
        <source>Журнал Zorvan %1
</source>
        <translation>Zorvan Journal %1
</translation>
    </message>
    <message>
        <source>--threshold нужен только вместе с --facts-csv или --pdf</source>
        <translation>--threshold is only needed with --facts-csv or --pdf</translation>
    </message>
    <message>
        <source>«%1» — не порог: можно %2 секунд</source>
        <translation>“%1” is no threshold: it can be %2 seconds</translation>
    </message>
    <message>
        <source>«%1» — не дата вида ДД.ММ.ГГГГ</source>
        <translation>“%1” is not a date of the form DD.MM.YYYY</translation>
    </message>
    <message>
        <source>дата --from (%1) позже даты --to (%2)</source>
        <translation>the --from date (%1) is later than the --to date (%2)</translation>
    </message>
    <message>
        <source>--from и --to нужны только вместе с --csv, --facts-csv или --pdf</source>
        <translation>--from and --to are only needed with --csv, --facts-csv or --pdf</translation>
    </message>
</context>
<context>
    <name>zorvan::Language</name>
    <message>
        <source>язык «%1» (настройка Language) не подходит: нужно ru или en</source>
        <translation>the language “%1” (the Language setting) will not do: it must be ru or en</translation>
    </message>
</context>
<context>
    <name>zorvan::MainWindow</name>
    <message>
        <source>  Программа для развития вычислительных          навыков младших школьников.<byte value="xd"/>
   ________________________________________<byte value="xd"/>
   Zorvan, версия %1<byte value="xd"/>
   Свободная программа.<byte value="xd"/>
   Об ошибках сообщайте, как сказано<byte value="xd"/>
   в файле README проекта.</source>
        <translation>  A program that helps junior school pupils     practise mental arithmetic.<byte value="xd"/>
   ________________________________________<byte value="xd"/>
   Zorvan, version %1<byte value="xd"/>
   Free software.<byte value="xd"/>
   Please report bugs as the project’s<byte value="xd"/>
   README file describes.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Мальчик пишет цифры карандашом</source>
        <translation>A boy writing numbers with a pencil</translation>
    </message>
    <message>
        <source>Учимся считать!</source>
        <translation>Let’s learn to count!</translation>
    </message>
</context>
<context>
    <name>zorvan::MyFactsWindow</name>
    <message>
        <source>Читаю твои ответы…</source>
        <translation>Reading your answers…</translation>
    </message>
    <message>
        <source>Мои примеры: %1</source>
        <translation>My facts: %1</translation>
    </message>
    <message>
        <source>Мои примеры</source>
        <translation>My facts</translation>
    </message>
    <message>
        <source>Не всё из прошлых ответов удалось прочитать.</source>
        <translation>Not all of your past answers could be read.</translation>
    </message>
</context>
<context>
    <name>zorvan::Pictures</name>
    <message>
        <source>title.svg</source>
        <comment>the title picture&apos;s drawing: title-en.svg in English</comment>
        <translation>title-en.svg</translation>
    </message>
</context>
<context>
    <name>zorvan::PracticeWindow</name>
    <message>
        <source>Повторение</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Выбор учащегося для повторения</source>
        <translation>Choose the pupil who practises</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Начать повторение</source>
        <translation>Start practice</translation>
    </message>
    <message>
        <source>Пример</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Пример с ошибкой</source>
        <translation>Problem answered wrongly</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>В списке учащихся нет ни одного имени. Учитель может вписать имена в файл «%1», по одному в строке.</source>
        <translation>The class list has no names in it. A teacher can write the names into the file “%1”, one to a line.</translation>
    </message>
    <message>
        <source>Выбери своё имя в списке.</source>
        <translation>Choose your name from the list.</translation>
    </message>
    <message>
        <source>Выбери, что повторять: таблицу умножения, таблицу деления или сложение и вычитание.</source>
        <translation>Choose what to practise: the multiplication table, the division table, or addition and subtraction.</translation>
    </message>
    <message>
        <source>Не всё из прошлых ответов удалось прочитать:
%1</source>
        <translation>Some of the earlier answers could not be read:
%1</translation>
    </message>
    <message>
        <source>Повторение окончено!</source>
        <translation>Practice is over!</translation>
    </message>
    <message>
        <source>выучено</source>
        <translation>learnt</translation>
    </message>
    <message>
        <source>ещё повторим</source>
        <translation>we will practise it again</translation>
    </message>
    <message>
        <source>Читаю твои ответы…</source>
        <translation>Reading your answers…</translation>
    </message>
    <message>
        <source>Молодец! В проверке всё верно и быстро. Теперь выучим новые примеры.</source>
        <translation>Well done! Everything in the check was right and quick. Now let&apos;s learn some new facts.</translation>
    </message>
    <message>
        <source>Молодец! В проверке всё верно и быстро.</source>
        <translation>Well done! Everything in the check was right and quick.</translation>
    </message>
    <message>
        <source>Наизусть: %1 из %2. До повторения: %3 из %4.</source>
        <translation>By heart: %1 of %2. Before practice: %3 of %4.</translation>
    </message>
    <message>
        <source>Проверка: пример %1 из %2</source>
        <translation>Check: problem %1 of %2</translation>
    </message>
    <message>
        <source>Пример %1</source>
        <translation>Problem %1</translation>
    </message>
    <message>
        <source>Выучено: %1 из %2</source>
        <translation>Learnt: %1 of %2</translation>
    </message>
    <message>
        <source>Мои примеры</source>
        <translation>My facts</translation>
    </message>
    <message>
        <source>Показать твои примеры: что ты уже знаешь наизусть</source>
        <translation>Show your facts: what you already know by heart</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
</context>
<context>
    <name>zorvan::ReadAloud</name>
    <message>
        <source>zorvan: примеры не читаются вслух: %1.
</source>
        <translation>zorvan: problems are not read aloud: %1.
</translation>
    </message>
    <message>
        <source>Примеры не читаются вслух: %1.</source>
        <translation>Problems are not read aloud: %1.</translation>
    </message>
    <message>
        <source>Примеры читаются вслух; %1 выключает чтение.</source>
        <translation>Problems are read aloud; %1 turns reading off.</translation>
    </message>
    <message>
        <source>%1 включает чтение примеров вслух.</source>
        <translation>%1 turns on reading problems aloud.</translation>
    </message>
</context>
<context>
    <name>zorvan::Results</name>
    <message>
        <source>Для тестируемого  %1 достигнуты следующие результаты.<byte value="xd"/>
Из %2 примеров ошибок - %3. Результативность - %4%.<byte value="xd"/>
Затрачено времени: %5 мин %6 сек. Оценка %7</source>
        <translation>Results for %1:<byte value="xd"/>
Errors: %3 of %2 problems. Score: %4%.<byte value="xd"/>
Time taken: %5 min %6 sec. Grade: %7</translation>
    </message>
</context>
<context>
    <name>zorvan::Scale</name>
    <message>
        <source>масштаб «%1» (%2) не подходит: нужно число от 1 до 4, например 1.5 или 2</source>
        <translation>the scale “%1” (%2) will not do: it must be a number from 1 to 4, such as 1.5 or 2</translation>
    </message>
    <message>
        <source>параметр --scale</source>
        <translation>the --scale option</translation>
    </message>
    <message>
        <source>настройка Scale</source>
        <translation>the Scale setting</translation>
    </message>
</context>
<context>
    <name>zorvan::Speaker</name>
    <message>
        <source>синтезатор речи не отвечает</source>
        <translation>the speech synthesizer does not answer</translation>
    </message>
</context>
<context>
    <name>zorvan::SpeakerWorker</name>
    <message>
        <source>не установлен синтезатор речи</source>
        <translation>no speech synthesizer is installed</translation>
    </message>
    <message>
        <source>синтезатор речи не запустился</source>
        <translation>the speech synthesizer did not start</translation>
    </message>
    <message>
        <source>нет русского голоса</source>
        <comment>a voice for the program&apos;s language</comment>
        <translation>no English voice</translation>
    </message>
    <message>
        <source>ошибка синтезатора речи (%1)</source>
        <translation>speech synthesizer error (%1)</translation>
    </message>
</context>
<context>
    <name>zorvan::Speech</name>
    <message>
        <source>настройка Speech «%1» не подходит: нужно on или off</source>
        <translation>the Speech setting “%1” will not do: it must be on or off</translation>
    </message>
</context>
<context>
    <name>zorvan::Spoken</name>
    <message>
        <source>ноль</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>один</source>
        <translation>one</translation>
    </message>
    <message>
        <source>два</source>
        <translation>two</translation>
    </message>
    <message>
        <source>три</source>
        <translation>three</translation>
    </message>
    <message>
        <source>четыре</source>
        <translation>four</translation>
    </message>
    <message>
        <source>пять</source>
        <translation>five</translation>
    </message>
    <message>
        <source>шесть</source>
        <translation>six</translation>
    </message>
    <message>
        <source>семь</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>восемь</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>девять</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>десять</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>одиннадцать</source>
        <translation>eleven</translation>
    </message>
    <message>
        <source>двенадцать</source>
        <translation>twelve</translation>
    </message>
    <message>
        <source>тринадцать</source>
        <translation>thirteen</translation>
    </message>
    <message>
        <source>четырнадцать</source>
        <translation>fourteen</translation>
    </message>
    <message>
        <source>пятнадцать</source>
        <translation>fifteen</translation>
    </message>
    <message>
        <source>шестнадцать</source>
        <translation>sixteen</translation>
    </message>
    <message>
        <source>семнадцать</source>
        <translation>seventeen</translation>
    </message>
    <message>
        <source>восемнадцать</source>
        <translation>eighteen</translation>
    </message>
    <message>
        <source>девятнадцать</source>
        <translation>nineteen</translation>
    </message>
    <message>
        <source>двадцать</source>
        <translation>twenty</translation>
    </message>
    <message>
        <source>тридцать</source>
        <translation>thirty</translation>
    </message>
    <message>
        <source>сорок</source>
        <translation>forty</translation>
    </message>
    <message>
        <source>пятьдесят</source>
        <translation>fifty</translation>
    </message>
    <message>
        <source>шестьдесят</source>
        <translation>sixty</translation>
    </message>
    <message>
        <source>семьдесят</source>
        <translation>seventy</translation>
    </message>
    <message>
        <source>восемьдесят</source>
        <translation>eighty</translation>
    </message>
    <message>
        <source>девяносто</source>
        <translation>ninety</translation>
    </message>
    <message>
        <source>умножить на</source>
        <translation>times</translation>
    </message>
    <message>
        <source>разделить на</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>минус</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>минус %1</source>
        <comment>a negative number</comment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>сто</source>
        <translation>one hundred</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>tens and units: twenty one</comment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a problem and its answer, spoken</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>zorvan::files::FileKind</name>
    <message>
        <source>журнал</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>журнала</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>список учащихся</source>
        <translation>class list</translation>
    </message>
    <message>
        <source>списка класса</source>
        <translation>class list</translation>
    </message>
    <message>
        <source>задание</source>
        <translation>assignment</translation>
    </message>
    <message>
        <source>задания</source>
        <translation>an assignment</translation>
    </message>
    <message>
        <source>файл ответов</source>
        <translation>answer file</translation>
    </message>
    <message>
        <source>файла ответов</source>
        <translation>log of answers</translation>
    </message>
</context>
<context>
    <name>zorvan::files::Messages</name>
    <message>
        <source>в строке не %1 полей, разделённых «;»</source>
        <translation>the line does not have %1 fields separated by “;”</translation>
    </message>
    <message>
        <source>в поле «%1» не дата вида дд.мм.гггг</source>
        <translation>the field “%1” is not a date of the form dd.mm.yyyy</translation>
    </message>
    <message>
        <source>в поле «%1» не время вида чч:мм:сс</source>
        <translation>the field “%1” is not a time of the form hh:mm:ss</translation>
    </message>
    <message>
        <source>в поле «%1» не целое число</source>
        <translation>the field “%1” is not a whole number</translation>
    </message>
    <message>
        <source>в поле «%1» не 1 и не 0</source>
        <translation>the field “%1” is neither 1 nor 0</translation>
    </message>
    <message>
        <source>в поле «%1» неизвестное упражнение</source>
        <translation>the field “%1” names an unknown exercise</translation>
    </message>
    <message>
        <source>в поле «%1» неизвестный режим</source>
        <translation>the field “%1” names an unknown mode</translation>
    </message>
    <message>
        <source>кавычки не на своих местах</source>
        <translation>quotation marks out of place</translation>
    </message>
    <message>
        <source>кавычка открыта и не закрыта</source>
        <translation>a quotation mark is opened and never closed</translation>
    </message>
    <message>
        <source>строка длиннее %1 байт, каких в файле ответов не бывает</source>
        <translation>a line longer than %1 bytes, which the answer file never holds</translation>
    </message>
    <message>
        <source>нулевые байты вместо текста: файл повреждён</source>
        <translation>zero bytes instead of text: the file is damaged</translation>
    </message>
    <message>
        <source>первая строка — не тот заголовок, что пишет программа, и не ответ</source>
        <translation>the first line is neither the header the program writes nor an answer</translation>
    </message>
    <message>
        <source>нет прав на доступ к файлу или к папке</source>
        <translation>no permission to use the file or the folder</translation>
    </message>
    <message>
        <source>папка открыта только для чтения</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>на диске нет свободного места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>файл достиг предельного размера</source>
        <translation>the file has reached its size limit</translation>
    </message>
    <message>
        <source>под этим именем находится папка, а не файл</source>
        <translation>there is a folder, not a file, under this name</translation>
    </message>
    <message>
        <source>папка программы не найдена</source>
        <translation>the program’s folder was not found</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>another program is using the file</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>ссылки на файл замкнуты в кольцо и никуда не ведут</source>
        <translation>the links to the file form a loop and lead nowhere</translation>
    </message>
    <message>
        <source>слишком длинный путь к файлу</source>
        <translation>the path to the file is too long</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>недостаточно памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>ошибка чтения или записи на диске</source>
        <translation>a disk read or write error</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода (код %1)</source>
        <translation>an input/output error (code %1)</translation>
    </message>
    <message>
        <source>это ссылка на несуществующий файл</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>это ссылка на несуществующий файл «%1»</source>
        <translation>it is a link to “%1”, which does not exist</translation>
    </message>
    <message>
        <source>это ссылка на «%1», которую сделал другой пользователь; по чужим ссылкам программа файлы не открывает</source>
        <translation>it is a link to “%1” made by another user; the program does not open files through other users’ links</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1»: %2</source>
        <translation>could not create the folder “%1”: %2</translation>
    </message>
    <message>
        <source>под этим именем находится файл, а не папка</source>
        <translation>there is a file, not a folder, under this name</translation>
    </message>
    <message>
        <source>другая копия программы (возможно, на другом компьютере) слишком долго не освобождает журнал</source>
        <translation>another copy of the program (perhaps on another computer) has held the journal too long</translation>
    </message>
    <message>
        <source>текст, не похожий на записи журнала</source>
        <translation>text that does not look like journal records</translation>
    </message>
    <message>
        <source>части записи без её первой строки (с датой и именем)</source>
        <translation>parts of a record without its first line (the one with the date and the name)</translation>
    </message>
    <message>
        <source>в первой строке записи невозможные числа: больше %1 ошибок или процент не соответствует числу ошибок</source>
        <translation>impossible figures in the first line of a record: more than %1 errors, or a percentage that does not match the errors</translation>
    </message>
    <message>
        <source>в записи с ошибками нет строки с примерами, в которых они допущены</source>
        <translation>a record with errors lacks the line listing the problems they were made in</translation>
    </message>
    <message>
        <source>в строке с ошибками не столько примеров, сколько ошибок в записи</source>
        <translation>the line of errors lists a different number of problems than the record has errors</translation>
    </message>
    <message>
        <source>в записи нет строки «%1…»</source>
        <translation>the record has no line “%1…”</translation>
    </message>
    <message>
        <source>в строке «%1…» невозможное время или оценка не соответствует числу ошибок</source>
        <translation>the line “%1…” has an impossible time, or a grade that does not match the errors</translation>
    </message>
    <message>
        <source>запись не завершается чертой из дефисов</source>
        <translation>the record does not end in a line of hyphens</translation>
    </message>
    <message>
        <source>запись оборвана: файл кончается посреди неё</source>
        <translation>the record is cut short: the file ends in the middle of it</translation>
    </message>
    <message>
        <source>строка длиннее %1 байт, каких в журнале не бывает</source>
        <translation>a line longer than %1 bytes, which a journal never holds</translation>
    </message>
    <message>
        <source>файл слишком велик для %1 (больше %2 МБ)</source>
        <translation>the file is too large for a %1 (over %2 MB)</translation>
    </message>
    <message>
        <source>Не удалось открыть %1 «%2»: %3.</source>
        <translation>Could not open the %1 “%2”: %3.</translation>
    </message>
    <message>
        <source>Не удалось создать %1 «%2»: %3.</source>
        <translation>Could not create the %1 “%2”: %3.</translation>
    </message>
    <message>
        <source>Не удалось прочитать %1 «%2»: %3.</source>
        <translation>Could not read the %1 “%2”: %3.</translation>
    </message>
    <message>
        <source>символические ссылки на файл замыкаются в кольцо</source>
        <translation>the symbolic links to the file form a loop</translation>
    </message>
    <message>
        <source>файл, на который указывает ссылка, не найден</source>
        <translation>the file the link points to does not exist</translation>
    </message>
    <message>
        <source>«%1» — не упражнение: ожидалось «Таблица умножения», «Таблица деления» или «Сложение и вычитание»</source>
        <translation>“%1” is no exercise: expected «Таблица умножения», «Таблица деления» or «Сложение и вычитание»</translation>
    </message>
    <message>
        <source>второй срок: он уже назван в строке %1</source>
        <translation>a second last day: line %1 gives one already</translation>
    </message>
    <message>
        <source>«%1» — срок не в виде «до ДД.ММ.ГГГГ»</source>
        <translation>“%1”: the last day is not written as «до ДД.ММ.ГГГГ»</translation>
    </message>
    <message>
        <source>«%1» — не пример и не строка таблицы</source>
        <translation>“%1” is neither a fact nor a row of the table</translation>
    </message>
    <message>
        <source>«%1» — в этом упражнении такого примера нет</source>
        <translation>“%1”: this exercise has no such fact</translation>
    </message>
    <message>
        <source>в файле ничего нет</source>
        <translation>the file holds nothing</translation>
    </message>
    <message>
        <source>в задании нет ни одного примера</source>
        <translation>the assignment names no fact</translation>
    </message>
    <message>
        <source>в задании нет срока, строки «до ДД.ММ.ГГГГ»</source>
        <translation>the assignment has no last day, no line «до ДД.ММ.ГГГГ»</translation>
    </message>
    <message>
        <source>Задание «%1», строка %2: %3.</source>
        <translation>Assignment “%1”, line %2: %3.</translation>
    </message>
    <message>
        <source>Задание «%1»: %2.</source>
        <translation>Assignment “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось снять задание «%1»: %2.</source>
        <translation>Could not take the assignment “%1” away: %2.</translation>
    </message>
    <message>
        <source>Не удалось сохранить задание «%1»: %2.</source>
        <translation>Could not save the assignment “%1”: %2.</translation>
    </message>
    <message>
        <source>это журнал учеников, программа его только читает</source>
        <translation>it is a pupils’ journal, which the program only reads</translation>
    </message>
    <message>
        <source>это файл блокировки журнала учеников, его нельзя заменять</source>
        <translation>it is the lock file of a pupils’ journal, which must not be replaced</translation>
    </message>
    <message>
        <source>папка не найдена</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>«%1» — это не папка</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>это символическая ссылка на «%1», а такого файла нет</source>
        <translation>it is a symbolic link to “%1”, which does not exist</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>запись не удалась (диск полон или недоступен)</source>
        <translation>writing failed (the disk is full or unavailable)</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2.</source>
        <translation>Could not save the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>zorvan::files::Plural</name>
    <message numerus="yes">
        <source>строк</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>участков</source>
        <translation>
            <numerusform>%n stretch</numerusform>
            <numerusform>%n stretches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>повреждённых участков</source>
        <translation>
            <numerusform>%n damaged stretch</numerusform>
            <numerusform>%n damaged stretches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorvan::files::PupilList</name>
    <message>
        <source>В списке учащихся «%1» строка %2 длиннее %3 знаков; в выборе учащегося она укорочена до первых %3 знаков.</source>
        <translation>In the class list “%1”, line %2 is longer than %3 characters; the pupil picker shows only its first %3 characters.</translation>
    </message>
    <message>
        <source>В списке учащихся «%1» %2 длиннее %3 знаков (первая из них — строка %4); в выборе учащегося они укорочены до первых %3 знаков.</source>
        <translation>In the class list “%1”, %2 are longer than %3 characters (the first of them is line %4); the pupil picker shows only their first %3 characters.</translation>
    </message>
    <message>
        <source>в файле больше 1 000 000 строк</source>
        <translation>the file has more than 1,000,000 lines</translation>
    </message>
</context>
<context>
    <name>zorvan::records::Csv</name>
    <message>
        <source>Дата;Ученик;Упражнение;Ошибок;Результативность, %;Время;Оценка;Ошибки в примерах;Папка<byte value="xd"/>
</source>
        <translation>Date;Pupil;Exercise;Errors;Score, %;Time;Grade;Errors in problems;Folder<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Тестов: %1</source>
        <translation>Tests: %1</translation>
    </message>
    <message>
        <source>;Последняя оценка;Средняя оценка;Тенденция;Последний тест<byte value="xd"/>
</source>
        <translation>;Last grade;Average grade;Trend;Last test<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Ученик;Упражнение;Пример;Ответов;Верно;Медиана до Enter, мс;Статус<byte value="xd"/>
</source>
        <translation>Pupil;Exercise;Problem;Answers;Right;Median to Enter, ms;Status<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>zorvan::records::Texts</name>
    <message>
        <source>дата «%1» не прочитана: такие тесты видны только за всё время</source>
        <translation>the date “%1” could not be read: such tests are shown only for all time</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Тестов:
умножение</source>
        <translation>Tests:
multiplication</translation>
    </message>
    <message>
        <source>Тестов:
деление</source>
        <translation>Tests:
division</translation>
    </message>
    <message>
        <source>Тестов: сложение
и вычитание</source>
        <translation>Tests:
addition</translation>
    </message>
    <message>
        <source>Последняя
оценка</source>
        <translation>Last
grade</translation>
    </message>
    <message>
        <source>Средняя
оценка</source>
        <translation>Average
grade</translation>
    </message>
    <message>
        <source>Тенденция</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Последний
тест</source>
        <translation>Last
test</translation>
    </message>
    <message>
        <source>Наизусть:
умножение</source>
        <translation>By heart:
multiplication</translation>
    </message>
    <message>
        <source>Наизусть:
деление</source>
        <translation>By heart:
division</translation>
    </message>
    <message>
        <source>Наизусть:
сложение</source>
        <translation>By heart:
addition</translation>
    </message>
    <message>
        <source>
%1 из %2 · %3 уч.</source>
        <translation>
%1 of %2 · %3 pup.</translation>
    </message>
    <message>
        <source>
0 из %1</source>
        <translation>
0 of %1</translation>
    </message>
    <message>
        <source>
%1 р. · %2 уч.</source>
        <translation>
%1× · %2 pup.</translation>
    </message>
    <message>
        <source>%1: ошибок %2 из %3 ответов в тестах, учеников %4</source>
        <translation>%1: %2 errors in %3 answers in tests, %4 pupils</translation>
    </message>
    <message>
        <source>%1: ошибок %2, учеников %3, на 10 тестов %4</source>
        <translation>%1: %2 errors, %3 pupils, %4 per 10 tests</translation>
    </message>
    <message>
        <source>ошибается</source>
        <translation>makes mistakes</translation>
    </message>
    <message>
        <source>не наизусть</source>
        <translation>not by heart</translation>
    </message>
    <message>
        <source>наизусть</source>
        <translation>by heart</translation>
    </message>
    <message>
        <source>наизусть %1 из %2</source>
        <translation>by heart %1 of %2</translation>
    </message>
    <message>
        <source>Файл ответов «%1»</source>
        <translation>The answer file “%1”</translation>
    </message>
    <message>
        <source>%1,%2 с</source>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <source>, ответов %1, верно %2</source>
        <translation>, %1 answers, %2 right</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1: ответов нет</source>
        <translation>%1: no answers</translation>
    </message>
    <message>
        <source>медиана %1</source>
        <translation>median %1</translation>
    </message>
    <message>
        <source>ответов %1</source>
        <translation>%1 answers</translation>
    </message>
    <message>
        <source>Пример</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Медиана до Enter</source>
        <translation>Median to Enter</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Зелёный — наизусть: из трёх последних ответов хотя бы два верные и не дольше %1 с; жёлтый — не наизусть: верно, но не быстро; красный — ошибается: последний ответ неверный; серый — ответов нет. В клетке — медиана времени до Enter верных ответов.</source>
        <translation>Green: by heart, at least two of the last three answers right and within %1 s; yellow: not by heart, right but not quick; red: makes mistakes, the last answer wrong; grey: no answers. A cell shows the median time to Enter of the right answers.</translation>
    </message>
    <message>
        <source> Для класса — цвет большинства учеников.</source>
        <translation> For the class, the colour of most pupils.</translation>
    </message>
    <message>
        <source> Строка — делитель, столбец — частное.</source>
        <translation> Row: the divisor; column: the quotient.</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Ошибок</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Учеников</source>
        <translation>Pupils</translation>
    </message>
    <message>
        <source>Файл «%1»: повреждённые участки пропущены (%2).</source>
        <translation>The file “%1”: damaged stretches skipped (%2).</translation>
    </message>
    <message>
        <source>за всё время</source>
        <translation>all time</translation>
    </message>
    <message>
        <source>с %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>по %1</source>
        <translation>up to %1</translation>
    </message>
    <message>
        <source>за %1</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>с %1 по %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Папка «%1» не найдена.</source>
        <translation>The folder “%1” was not found.</translation>
    </message>
    <message>
        <source>«%1» — это не папка.</source>
        <translation>“%1” is not a folder.</translation>
    </message>
    <message>
        <source>Нет прав на чтение папки «%1».</source>
        <translation>No permission to read the folder “%1”.</translation>
    </message>
    <message>
        <source>вместе с журналами, прочитанными до него, это больше %1 МБ, а больше программа за один раз не читает</source>
        <translation>together with the journals read before it, that is more than %1 MB, and the program reads no more at a time</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>строки %1–%2</source>
        <translation>lines %1–%2</translation>
    </message>
    <message>
        <source>%1: и ещё %2 дальше в файле.</source>
        <translation>%1: and %2 more further on in the file.</translation>
    </message>
    <message>
        <source>Журнал «%1»</source>
        <translation>The journal “%1”</translation>
    </message>
    <message>
        <source>лучше</source>
        <translation>better</translation>
    </message>
    <message>
        <source>так же</source>
        <translation>the same</translation>
    </message>
    <message>
        <source>хуже</source>
        <translation>worse</translation>
    </message>
    <message>
        <source>%1 мин %2 сек</source>
        <translation>%1 min %2 sec</translation>
    </message>
    <message>
        <source>%1, строка %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Ошибки в примерах</source>
        <translation>Errors in problems</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Строка — первый множитель, столбец — второй. В клетке: сколько раз ошиблись и сколько учеников</source>
        <translation>Row: the first factor; column: the second. A cell shows how many times a mistake was made and by how many pupils</translation>
    </message>
    <message>
        <source>Строка — делитель, столбец — частное (56 : 8 = 7 — строка 8, столбец 7). В клетке: сколько раз ошиблись и сколько учеников</source>
        <translation>Row: the divisor; column: the quotient (56 : 8 = 7 is row 8, column 7). A cell shows how many times a mistake was made and by how many pupils</translation>
    </message>
    <message>
        <source>(без имени)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>, в среднем %1 на 10 тестов</source>
        <translation>, on average %1 per 10 tests</translation>
    </message>
    <message>
        <source>Тенденция: средняя из трёх последних оценок против средней из трёх предыдущих (при 4–5 тестах — вторая половина против первой); разница от 0,5 балла — «лучше» или «хуже».</source>
        <translation>Trend: the average of the last three grades against the average of the three before them (with 4–5 tests, the second half against the first); a difference of 0.5 or more is “better” or “worse”.</translation>
    </message>
    <message>
        <source>,</source>
        <comment>the decimal separator</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>В папку «%1» записывали результаты два компьютера сразу (замечено с %2 по %3): часть тестов и ответов могла потеряться. Скорее всего, оба установлены с одного образа диска и у них одинаковые имя, идентификатор и сетевой адрес.</source>
        <translation>Two computers at once saved results in the folder “%1” (seen from %2 to %3): some tests and answers may have been lost. Most likely both were installed from one disk image and have the same name, ID and network address.</translation>
    </message>
    <message>
        <source>ещё не было</source>
        <translation>not met yet</translation>
    </message>
    <message>
        <source>Зелёный — наизусть: ты отвечаешь верно и быстро. Жёлтый — не наизусть: верно, но пока не быстро. Красный — ошибается: в последний раз ответ был неверный. Серый — этого примера у тебя ещё не было.</source>
        <translation>Green — by heart: you answer right and quickly. Yellow — not by heart: right, but not quick yet. Red — makes mistakes: the last answer was wrong. Grey — you have not met this fact yet.</translation>
    </message>
    <message>
        <source>Задание учителя: %1</source>
        <translation>Teacher’s task: %1</translation>
    </message>
    <message>
        <source>задание: %1 из %2 наизусть</source>
        <translation>assignment: %1 of %2 by heart</translation>
    </message>
    <message>
        <source>%1: %2 — до %3</source>
        <translation>%1: %2 — until %3</translation>
    </message>
    <message>
        <source>%1: ответов нет, в задании</source>
        <translation>%1: no answers, assigned</translation>
    </message>
    <message>
        <source>в задании</source>
        <translation>assigned</translation>
    </message>
    <message>
        <source> В рамке — задание для повторения.</source>
        <translation> Framed: the assignment for practice.</translation>
    </message>
</context>
<context>
    <name>zorvan::teacher::Texts</name>
    <message>
        <source>Журнал Zorvan</source>
        <translation>Zorvan Journal</translation>
    </message>
    <message>
        <source>Не удалось прочитать журналы ответов: не хватило памяти.</source>
        <translation>Could not read the answer logs: not enough memory.</translation>
    </message>
    <message>
        <source>Таблица класса</source>
        <translation>Class table</translation>
    </message>
    <message>
        <source> Enter или двойной щелчок по строке открывает страницу ученика.</source>
        <translation> Enter or a double click on a row opens the pupil’s page.</translation>
    </message>
    <message>
        <source>Не хватило памяти, чтобы составить таблицу класса.</source>
        <translation>There was not enough memory to make the class table.</translation>
    </message>
    <message>
        <source>Не хватило памяти, чтобы прочитать журналы и записать файлы: что не успело записаться, осталось как было.</source>
        <translation>There was not enough memory to read the journals and write the files: what had not been written yet stayed as it was.</translation>
    </message>
    <message>
        <source>&amp;Упражнение:</source>
        <translation>&amp;Exercise:</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>У&amp;ченик:</source>
        <translation>&amp;Pupil:</translation>
    </message>
    <message>
        <source>Ученик или весь класс</source>
        <translation>A pupil or the whole class</translation>
    </message>
    <message>
        <source>весь класс</source>
        <translation>the whole class</translation>
    </message>
    <message>
        <source>Сетка ошибок</source>
        <translation>Grid of errors</translation>
    </message>
    <message>
        <source>Примеры с ошибками</source>
        <translation>Problems with errors</translation>
    </message>
    <message>
        <source>Кто ошибся</source>
        <translation>Who got it wrong</translation>
    </message>
    <message>
        <source>Тестов: %1, ошибок в них: %2</source>
        <translation>Tests: %1, errors in them: %2</translation>
    </message>
    <message>
        <source> из %1 ответов (по журналу ответов)</source>
        <translation> out of %1 answers (from the answer log)</translation>
    </message>
    <message>
        <source>Выберите клетку или пример, чтобы увидеть, кто ошибся.</source>
        <translation>Choose a cell or a problem to see who got it wrong.</translation>
    </message>
    <message>
        <source>Примеры, в которых ошибались, — чаще всего первыми. Журналы хранят только ошибки, а не все заданные примеры.</source>
        <translation>The problems answered wrongly, the most frequent first. The journals keep only the errors, not every problem set.</translation>
    </message>
    <message>
        <source>; чем темнее, тем чаще.</source>
        <translation>; the darker, the more often.</translation>
    </message>
    <message>
        <source> Журнал ответов начат не позже первого теста, поэтому ошибки даны из числа ответов на пример в тестах.</source>
        <translation> The answer log was begun no later than the first test, so the errors are given out of the answers to the problem in tests.</translation>
    </message>
    <message>
        <source>В примере %1 никто не ошибся.</source>
        <translation>Nobody got %1 wrong.</translation>
    </message>
    <message>
        <source>Кто ошибся в примере %1 (%2 р.):</source>
        <translation>Who got %1 wrong (%2×):</translation>
    </message>
    <message>
        <source>%1 — %2 р.</source>
        <translation>%1 — %2×</translation>
    </message>
    <message>
        <source>&amp;Наизусть — быстрее:</source>
        <translation>&amp;By heart: faster than</translation>
    </message>
    <message>
        <source>Порог «наизусть», секунд</source>
        <translation>The “by heart” threshold, in seconds</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Сетка беглости</source>
        <translation>Fluency grid</translation>
    </message>
    <message>
        <source>Ученики и их ответы</source>
        <translation>The pupils and their answers</translation>
    </message>
    <message>
        <source>Выберите пример, чтобы увидеть ответы учеников.</source>
        <translation>Choose a problem to see the pupils’ answers.</translation>
    </message>
    <message>
        <source>На пример %1 ответов нет.</source>
        <translation>There are no answers to %1.</translation>
    </message>
    <message>
        <source>Ответы на пример %1:</source>
        <translation>The answers to %1:</translation>
    </message>
    <message>
        <source>Папка «%1» не отвечает.</source>
        <translation>The folder “%1” does not respond.</translation>
    </message>
    <message>
        <source>Не удалось прочитать журналы: не хватило памяти.</source>
        <translation>Could not read the journals: not enough memory.</translation>
    </message>
    <message>
        <source>&amp;Тесты</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>У&amp;ченик</source>
        <translation>&amp;Pupil</translation>
    </message>
    <message>
        <source>&amp;Ошибки в примерах</source>
        <translation>&amp;Errors in problems</translation>
    </message>
    <message>
        <source>&amp;Класс</source>
        <translation>&amp;Class</translation>
    </message>
    <message>
        <source>&amp;Беглость</source>
        <translation>&amp;Fluency</translation>
    </message>
    <message>
        <source>Представления журнала</source>
        <translation>Views of the journal</translation>
    </message>
    <message>
        <source>Чтение журналов</source>
        <translation>Reading the journals</translation>
    </message>
    <message>
        <source>Чтение журналов…</source>
        <translation>Reading the journals…</translation>
    </message>
    <message>
        <source>Лист для тренировки.pdf</source>
        <translation>Practice sheet.pdf</translation>
    </message>
    <message>
        <source>&amp;Папки с журналами:</source>
        <translation>&amp;Folders with journals:</translation>
    </message>
    <message>
        <source>Папки с журналами</source>
        <translation>Folders with journals</translation>
    </message>
    <message>
        <source>Папки можно перетащить сюда из файлового менеджера.</source>
        <translation>Folders can be dragged here from the file manager.</translation>
    </message>
    <message>
        <source>&amp;Добавить папку…</source>
        <translation>&amp;Add folder…</translation>
    </message>
    <message>
        <source>Добавить папку</source>
        <translation>Add a folder</translation>
    </message>
    <message>
        <source>&amp;Убрать папку</source>
        <translation>&amp;Remove folder</translation>
    </message>
    <message>
        <source>Убрать выбранную папку</source>
        <translation>Remove the chosen folder</translation>
    </message>
    <message>
        <source>&amp;Замечания о журналах:</source>
        <translation>N&amp;otes on the journals:</translation>
    </message>
    <message>
        <source>Замечания о журналах</source>
        <translation>Notes on the journals</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть папку…</source>
        <translation>&amp;Open folder…</translation>
    </message>
    <message>
        <source>О&amp;бновить</source>
        <translation>Re&amp;fresh</translation>
    </message>
    <message>
        <source>Прочитать все журналы заново</source>
        <translation>Read every journal again</translation>
    </message>
    <message>
        <source>&amp;Экспорт тестов в CSV…</source>
        <translation>&amp;Export tests to CSV…</translation>
    </message>
    <message>
        <source>Экспорт &amp;таблицы класса в CSV…</source>
        <translation>Export the class &amp;table to CSV…</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Сохранить в P&amp;DF…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>Журнал Zorvan.pdf</source>
        <translation>Zorvan Journal.pdf</translation>
    </message>
    <message>
        <source>Весь &amp;отчёт в PDF…</source>
        <translation>Whole &amp;report as PDF…</translation>
    </message>
    <message>
        <source>Журнал Zorvan — отчёт.pdf</source>
        <translation>Zorvan Journal report.pdf</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Журнал Zorvan %1

Просмотр журналов тестов программы Zorvan: результаты по ученикам и по классу, ошибки в примерах, печать и экспорт. Журналы только читаются и никогда не изменяются.</source>
        <translation>Zorvan Journal %1

Views the test journals of Zorvan: results by pupil and by class, errors in problems, printing and export. The journals are only read, never changed.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Открыть папку с журналами</source>
        <translation>Open a folder with journals</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>No notes.</translation>
    </message>
    <message>
        <source>Тестов: %1. Учеников: %2. Папок: %3.%4</source>
        <translation>Tests: %1. Pupils: %2. Folders: %3.%4</translation>
    </message>
    <message>
        <source> Замечаний о журналах: %1.</source>
        <translation> Notes on the journals: %1.</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Не удалось напечатать: принтер недоступен.</source>
        <translation>Could not print: the printer is not available.</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Экспорт тестов в CSV</source>
        <translation>Export tests to CSV</translation>
    </message>
    <message>
        <source>Тесты.csv</source>
        <translation>Tests.csv</translation>
    </message>
    <message>
        <source>Экспорт таблицы класса в CSV</source>
        <translation>Export the class table to CSV</translation>
    </message>
    <message>
        <source>Таблица класса.csv</source>
        <translation>Class table.csv</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Тест по порядку</source>
        <translation>Test number</translation>
    </message>
    <message>
        <source>Оценки: %1</source>
        <translation>Grades: %1</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>&amp;Период:</source>
        <translation>P&amp;eriod:</translation>
    </message>
    <message>
        <source>за всё время</source>
        <translation>all time</translation>
    </message>
    <message>
        <source>последние 7 дней</source>
        <translation>the last 7 days</translation>
    </message>
    <message>
        <source>последние 30 дней</source>
        <translation>the last 30 days</translation>
    </message>
    <message>
        <source>учебный год (с 1 сентября)</source>
        <translation>the school year (from 1 September)</translation>
    </message>
    <message>
        <source>с … по …</source>
        <translation>from … to …</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Начало периода</source>
        <translation>Start of the period</translation>
    </message>
    <message>
        <source>Конец периода</source>
        <translation>End of the period</translation>
    </message>
    <message>
        <source>&amp;с</source>
        <translation>fro&amp;m</translation>
    </message>
    <message>
        <source>п&amp;о</source>
        <translation>t&amp;o</translation>
    </message>
    <message>
        <source>&amp;Печать листа…</source>
        <translation>&amp;Print sheet…</translation>
    </message>
    <message>
        <source>Лист в PD&amp;F…</source>
        <translation>Sheet as PD&amp;F…</translation>
    </message>
    <message>
        <source>&amp;Ученик:</source>
        <translation>&amp;Pupil:</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>График оценок</source>
        <translation>Chart of grades</translation>
    </message>
    <message>
        <source>Чаще всего ошибки в примерах</source>
        <translation>The problems most often wrong</translation>
    </message>
    <message>
        <source>Лист для тренировки: %1 примеров с ответами на обороте</source>
        <translation>Practice sheet: %1 problems, with the answers overleaf</translation>
    </message>
    <message>
        <source>У&amp;пражнение:</source>
        <translation>E&amp;xercise:</translation>
    </message>
    <message>
        <source>Упражнение листа для тренировки</source>
        <translation>The practice sheet’s exercise</translation>
    </message>
    <message>
        <source>Печать листа для тренировки</source>
        <translation>Print the practice sheet</translation>
    </message>
    <message>
        <source>Сохранить лист для тренировки в PDF</source>
        <translation>Save the practice sheet as PDF</translation>
    </message>
    <message>
        <source>Учеников нет: откройте папку с журналами.</source>
        <translation>No pupils: open a folder with journals.</translation>
    </message>
    <message>
        <source>Тестов: %1.   Средняя оценка: %2.   Среднее время: %3.</source>
        <translation>Tests: %1.   Average grade: %2.   Average time: %3.</translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=&quot;#eeeeee&quot;&gt;&lt;th&gt;Пример&lt;/th&gt;&lt;th&gt;Упражнение&lt;/th&gt;&lt;th&gt;Ошибок&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr bgcolor=&quot;#eeeeee&quot;&gt;&lt;th&gt;Problem&lt;/th&gt;&lt;th&gt;Exercise&lt;/th&gt;&lt;th&gt;Errors&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;%1&lt;/b&gt; из %2</source>
        <translation>&lt;br&gt;&lt;b&gt;%1&lt;/b&gt; of %2</translation>
    </message>
    <message>
        <source> (%1 уч.)</source>
        <translation> (%1 pup.)</translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=&quot;#eeeeee&quot;&gt;&lt;th&gt;Пример&lt;/th&gt;&lt;th&gt;Ошибок&lt;/th&gt;&lt;th&gt;Учеников&lt;/th&gt;&lt;th&gt;Кто ошибся&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr bgcolor=&quot;#eeeeee&quot;&gt;&lt;th&gt;Problem&lt;/th&gt;&lt;th&gt;Errors&lt;/th&gt;&lt;th&gt;Pupils&lt;/th&gt;&lt;th&gt;Who got it wrong&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>%1: %2. Период: %3</source>
        <translation>%1: %2. Period: %3</translation>
    </message>
    <message>
        <source>Папки класса</source>
        <translation>Class folders</translation>
    </message>
    <message>
        <source>Папка класса</source>
        <translation>Class folder</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Таблица класса&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Class table&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;tr bgcolor=&quot;#eeeeee&quot;&gt;&lt;th rowspan=&quot;2&quot; width=&quot;22%&quot;&gt;Ученик&lt;/th&gt;&lt;th colspan=&quot;3&quot;&gt;Тестов&lt;/th&gt;&lt;th rowspan=&quot;2&quot;&gt;Последняя&lt;br&gt;оценка&lt;/th&gt;&lt;th rowspan=&quot;2&quot;&gt;Средняя&lt;br&gt;оценка&lt;/th&gt;&lt;th rowspan=&quot;2&quot;&gt;Тенденция&lt;/th&gt;&lt;th rowspan=&quot;2&quot;&gt;Последний&lt;br&gt;тест&lt;/th&gt;&lt;/tr&gt;&lt;tr bgcolor=&quot;#eeeeee&quot;&gt;&lt;th&gt;умнож.&lt;/th&gt;&lt;th&gt;деление&lt;/th&gt;&lt;th&gt;слож.&lt;br&gt;и выч.&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr bgcolor=&quot;#eeeeee&quot;&gt;&lt;th rowspan=&quot;2&quot; width=&quot;22%&quot;&gt;Pupil&lt;/th&gt;&lt;th colspan=&quot;3&quot;&gt;Tests&lt;/th&gt;&lt;th rowspan=&quot;2&quot;&gt;Last&lt;br&gt;grade&lt;/th&gt;&lt;th rowspan=&quot;2&quot;&gt;Average&lt;br&gt;grade&lt;/th&gt;&lt;th rowspan=&quot;2&quot;&gt;Trend&lt;/th&gt;&lt;th rowspan=&quot;2&quot;&gt;Last&lt;br&gt;test&lt;/th&gt;&lt;/tr&gt;&lt;tr bgcolor=&quot;#eeeeee&quot;&gt;&lt;th&gt;mult.&lt;/th&gt;&lt;th&gt;division&lt;/th&gt;&lt;th&gt;add.&lt;br&gt;and sub.&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;За этот период тестов нет.&lt;/p&gt;</source>
        <translation>&lt;p&gt;There are no tests in this period.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ученик: %1&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Pupil: %1&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Тестов: %1. Средняя оценка: %2. Среднее время: %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tests: %1. Average grade: %2. Average time: %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Чаще всего ошибки в примерах&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;The problems most often wrong&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ошибок нет.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No errors.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ученик %1</source>
        <translation>pupil %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ошибки в примерах: %1&lt;/h2&gt;&lt;p&gt;%2. Тестов: %3, ошибок в них: %4</source>
        <translation>&lt;h2&gt;Errors in problems: %1&lt;/h2&gt;&lt;p&gt;%2. Tests: %3, errors in them: %4</translation>
    </message>
    <message>
        <source>; в клетке — ошибки из числа ответов на пример в тестах (по журналу ответов)</source>
        <translation>; a cell shows the errors out of the answers to the problem in tests (from the answer log)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Примеры вне таблицы&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Problems outside the table&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Здесь %1 примеров, в которых ошибались чаще всего, из %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Here are the %1 problems most often wrong, of %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Лист для тренировки: %1%2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Practice sheet: %1%2&lt;/h2&gt;</translation>
    </message>
    <message>
        <source> (ответы)</source>
        <translation> (answers)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Беглость: %1&lt;/h2&gt;&lt;p&gt;%2. Наизусть — быстрее %3 с</source>
        <translation>&lt;h2&gt;Fluency: %1&lt;/h2&gt;&lt;p&gt;%2. By heart: faster than %3 s</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ответов нет.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No answers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Журнал Zorvan. </source>
        <translation>Zorvan Journal. </translation>
    </message>
    <message>
        <source>Стр. %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>все ученики</source>
        <translation>all pupils</translation>
    </message>
    <message>
        <source>все упражнения</source>
        <translation>all exercises</translation>
    </message>
    <message>
        <source>&amp;Найти:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>Найти в таблице</source>
        <translation>Find in the table</translation>
    </message>
    <message>
        <source>имя, пример, дата, папка</source>
        <translation>name, problem, date, folder</translation>
    </message>
    <message>
        <source>Таблица тестов</source>
        <translation>Table of tests</translation>
    </message>
    <message>
        <source>Тестов: %1 из %2</source>
        <translation>Tests: %1 of %2</translation>
    </message>
    <message>
        <source>Сохранение файла «%1»…</source>
        <translation>Saving “%1”…</translation>
    </message>
    <message>
        <source>Файл «%1» сохранён.</source>
        <translation>“%1” saved.</translation>
    </message>
    <message>
        <source>Не удалось открыть «%1»: такой папки или файла нет.</source>
        <translation>Could not open “%1”: there is no such folder or file.</translation>
    </message>
    <message>
        <source>Задание для повторения</source>
        <translation>Assignment for practice</translation>
    </message>
    <message>
        <source>%1. Строки и столбцы таблицы — как «6×», «×6», «:8», «=7»; отдельные примеры — как «3 × 8»; через запятую.</source>
        <translation>%1. Rows and columns of the table as “6×”, “×6”, “:8”, “=7”; single facts as “3 × 8”; separated by commas.</translation>
    </message>
    <message>
        <source>Примеры задания</source>
        <translation>Facts of the assignment</translation>
    </message>
    <message>
        <source>Последний день задания</source>
        <translation>Last day of the assignment</translation>
    </message>
    <message>
        <source>&amp;Примеры:</source>
        <translation>&amp;Facts:</translation>
    </message>
    <message>
        <source>&amp;До (включительно):</source>
        <translation>&amp;Until (inclusive):</translation>
    </message>
    <message>
        <source>Задать</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Выберите в сетке строки, столбцы или клетки, или впишите их.</source>
        <translation>Choose rows, columns or cells in the grid, or type them.</translation>
    </message>
    <message>
        <source>З&amp;адать для повторения…</source>
        <translation>Assi&amp;gn for practice…</translation>
    </message>
    <message>
        <source>Задать выбранные примеры классу для повторения</source>
        <translation>Assign the chosen facts to the class for practice</translation>
    </message>
    <message>
        <source>Сн&amp;ять задание</source>
        <translation>Take the assignment a&amp;way</translation>
    </message>
    <message>
        <source>Снять задание</source>
        <translation>Take the assignment away</translation>
    </message>
    <message>
        <source>Задание: сколько примеров знает наизусть каждый ученик</source>
        <translation>Assignment: how many facts each pupil knows by heart</translation>
    </message>
    <message>
        <source>Задание по уч&amp;еникам:</source>
        <translation>Assignment b&amp;y pupil:</translation>
    </message>
    <message>
        <source>Задание для повторения: %1.</source>
        <translation>Assignment for practice: %1.</translation>
    </message>
    <message>
        <source>Задание не используется: %1</source>
        <translation>The assignment is not used: %1</translation>
    </message>
    <message>
        <source>Задания для повторения нет. Выберите строки, столбцы или клетки сетки и задайте их классу.</source>
        <translation>No assignment for practice. Choose rows, columns or cells of the grid and assign them to the class.</translation>
    </message>
    <message>
        <source>Сохранение задания…</source>
        <translation>Saving the assignment…</translation>
    </message>
    <message>
        <source>Задание сохранено.</source>
        <translation>The assignment is saved.</translation>
    </message>
    <message>
        <source>Задание снято.</source>
        <translation>The assignment is taken away.</translation>
    </message>
</context>
</TS>
