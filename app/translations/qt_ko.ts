<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial -->
<!-- Qt's own texts in Korean, translated for this program; lupdate over the files
     qt_sources.txt lists finds them in Qt's source. -->
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <translation>누르기</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>늘리기</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>ShowMenu</source>
        <translation>메뉴 보이기</translation>
    </message>
    <message>
        <source>SetFocus</source>
        <translation>포커스 주기</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Triggers the action</source>
        <translation>동작을 실행합니다</translation>
    </message>
    <message>
        <source>Increase the value</source>
        <translation>값을 늘립니다</translation>
    </message>
    <message>
        <source>Decrease the value</source>
        <translation>값을 줄입니다</translation>
    </message>
    <message>
        <source>Shows the menu</source>
        <translation>메뉴를 보입니다</translation>
    </message>
    <message>
        <source>Sets the focus</source>
        <translation>포커스를 줍니다</translation>
    </message>
    <message>
        <source>Toggles the state</source>
        <translation>상태를 바꿉니다</translation>
    </message>
    <message>
        <source>Scrolls to the left</source>
        <translation>왼쪽으로 스크롤합니다</translation>
    </message>
    <message>
        <source>Scrolls to the right</source>
        <translation>오른쪽으로 스크롤합니다</translation>
    </message>
    <message>
        <source>Scrolls up</source>
        <translation>위로 스크롤합니다</translation>
    </message>
    <message>
        <source>Scrolls down</source>
        <translation>아래로 스크롤합니다</translation>
    </message>
    <message>
        <source>Goes back a page</source>
        <translation>한 페이지 앞으로 갑니다</translation>
    </message>
    <message>
        <source>Goes to the next page</source>
        <translation>다음 페이지로 갑니다</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>콤보 상자의 선택 목록을 엽니다</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>이것은 무엇입니까?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>자세히 보기...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>자세히 숨기기...</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Qt 정보&lt;/h3&gt;&lt;p&gt;이 프로그램은 Qt %1 버전을 사용합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <extracomment>Leave this text untranslated or include a verbatim copy of it below and note that it is the authoritative version in case of doubt.</extracomment>
        <translation>&lt;p&gt;Qt는 여러 플랫폼을 위한 애플리케이션 개발용 C++ 도구 모음입니다.&lt;/p&gt;&lt;p&gt;Qt는 모든 주요 데스크톱 운영 체제에서 하나의 소스로 이식할 수 있게 해 주며, 임베디드 리눅스와 그 밖의 임베디드 및 모바일 운영 체제에서도 쓸 수 있습니다.&lt;/p&gt;&lt;p&gt;Qt는 다양한 사용자의 필요에 맞춘 여러 가지 라이선스로 제공됩니다.&lt;/p&gt;&lt;p&gt;상업용 라이선스 계약에 따른 Qt는 소스 코드를 제3자와 공유하지 않으려 하거나 GNU (L)GPL의 조건을 따를 수 없는 독점/상업용 소프트웨어 개발에 알맞습니다.&lt;/p&gt;&lt;p&gt;GNU (L)GPL에 따른 Qt는 해당 라이선스의 조건을 따를 수 있는 Qt&amp;nbsp;애플리케이션 개발에 알맞습니다.&lt;/p&gt;&lt;p&gt;Qt 라이선스의 개요는 &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;에서 보십시오.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt와 Qt 로고는 The Qt Company Ltd의 상표입니다.&lt;/p&gt;&lt;p&gt;Qt는 오픈 소스 프로젝트로 개발된 The Qt Company Ltd의 제품입니다. 자세한 내용은 &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;에서 보십시오.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>&lt;p&gt;Qt는 여러 플랫폼을 위한 애플리케이션 개발용 C++ 도구 모음입니다.&lt;/p&gt;&lt;p&gt;Qt는 모든 주요 데스크톱 운영 체제에서 하나의 소스로 이식할 수 있게 해 주며, 임베디드 리눅스와 그 밖의 임베디드 및 모바일 운영 체제에서도 쓸 수 있습니다.&lt;/p&gt;&lt;p&gt;Qt는 다양한 사용자의 필요에 맞춘 여러 가지 라이선스로 제공됩니다.&lt;/p&gt;&lt;p&gt;상업용 라이선스 계약에 따른 Qt는 소스 코드를 제3자와 공유하지 않으려 하거나 GNU (L)GPL의 조건을 따를 수 없는 독점/상업용 소프트웨어 개발에 알맞습니다.&lt;/p&gt;&lt;p&gt;GNU (L)GPL에 따른 Qt는 해당 라이선스의 조건을 따를 수 있는 Qt&amp;nbsp;애플리케이션 개발에 알맞습니다.&lt;/p&gt;&lt;p&gt;Qt 라이선스의 개요는 &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;에서 보십시오.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt와 Qt 로고는 The Qt Company Ltd의 상표입니다.&lt;/p&gt;&lt;p&gt;Qt는 오픈 소스 프로젝트로 개발된 The Qt Company Ltd의 제품입니다. 자세한 내용은 &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;에서 보십시오.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>모두 예(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>모두 아니요(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>여기로 스크롤</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>왼쪽 끝</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>맨 위</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>오른쪽 끝</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>맨 아래</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>한 페이지 왼쪽</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>한 페이지 위</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>한 페이지 오른쪽</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>한 페이지 아래</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>아래로 스크롤</translation>
    </message>
</context>
</TS>
