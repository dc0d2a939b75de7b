#!/usr/bin/env python3
"""An independent JSON-RPC WebSocket peer for the client's tests (python3-websockets).

    rpc_peer.py [--key K --iv V]

Listens on 127.0.0.1 at a free port, prints "PORT <n>" and serves until stdin closes. With a
key and IV every frame is AES-CBC, zero padded, Base64 (python3-cryptography).

Actions it serves ("Req"):
  Echo.Say    answers with its parameters
  Echo.Fail   answers with the error "no such thing" and the extra {"code":7}
  Echo.Serve  sends a ping, its own request Client.Add {"a":2,"b":3} and a push Client.Note,
              then answers with the result of Client.Add once the client has answered it
  Echo.Seen   answers with the kinds (and actions) of every frame seen on this connection
  Echo.Kill   sends a kill with the reason "bye" and closes the connection
"""

import argparse
import asyncio
import base64
import json
import sys
import threading

import websockets

SERVER_REQ_ID = 100


class Frames:
    def __init__(self, key, iv):
        self.cipher = None
        if key:
            from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
            self.cipher = lambda: Cipher(algorithms.AES(key.encode()), modes.CBC(iv.encode()))

    def write(self, obj):
        text = json.dumps(obj, separators=(",", ":"), ensure_ascii=False)
        if not self.cipher:
            return text
        data = text.encode()
        data += b"\0" * (-len(data) % 16)
        enc = self.cipher().encryptor()
        return base64.b64encode(enc.update(data) + enc.finalize()).decode()

    def read(self, text):
        if self.cipher:
            dec = self.cipher().decryptor()
            raw = base64.b64decode(text, validate=True)
            text = (dec.update(raw) + dec.finalize()).rstrip(b"\0").decode()
        return json.loads(text)


def make_handler(frames):
    async def handler(ws):
        seen = []
        serving = {}  # id of this peer's request -> id of the client's request that waits on it

        async def send(obj):
            await ws.send(frames.write(obj))

        try:
            async for raw in ws:
                try:
                    frame = frames.read(raw)
                except ValueError:
                    await ws.close(1007, "unreadable frame")
                    return
                kind = frame.get("T")
                seen.append(kind + " " + frame["A"] if kind in ("Req", "Push") else kind)
                if kind == "Ping":
                    await send({"T": "Pong", "P": frame.get("P")})
                elif kind == "Resp" and frame.get("ID") in serving:
                    await send({"T": "Resp", "ID": serving.pop(frame["ID"]), "P": frame.get("P")})
                elif kind == "Req":
                    action, rid, param = frame["A"], frame["ID"], frame.get("P")
                    if action == "Echo.Say":
                        answer = {"T": "Resp", "ID": rid}
                        if param is not None:
                            answer["P"] = param
                        await send(answer)
                    elif action == "Echo.Fail":
                        await send({"T": "Resp", "ID": rid, "E": "no such thing", "EX": {"code": 7}})
                    elif action == "Echo.Serve":
                        serving[SERVER_REQ_ID] = rid
                        await send({"T": "Ping", "P": 5})
                        await send({"T": "Req", "ID": SERVER_REQ_ID, "A": "Client.Add",
                                    "P": {"a": 2, "b": 3}})
                        await send({"T": "Push", "ID": SERVER_REQ_ID + 1, "A": "Client.Note",
                                    "P": {"s": "hi"}})
                    elif action == "Echo.Seen":
                        await send({"T": "Resp", "ID": rid, "P": seen[:-1]})
                    elif action == "Echo.Kill":
                        await send({"T": "Kill", "R": "bye"})
                        await ws.close()
                        return
        except websockets.ConnectionClosed:
            pass  # a client that went away without a close frame

    return handler


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--key", default="")
    parser.add_argument("--iv", default="")
    args = parser.parse_args()
    stop = asyncio.get_running_loop().create_future()
    loop = asyncio.get_running_loop()

    def wait_for_stdin():
        sys.stdin.read()
        loop.call_soon_threadsafe(lambda: stop.done() or stop.set_result(None))

    threading.Thread(target=wait_for_stdin, daemon=True).start()
    async with websockets.serve(make_handler(Frames(args.key, args.iv)), "127.0.0.1", 0,
                                ping_interval=None, compression=None) as server:
        port = server.sockets[0].getsockname()[1]
        print("PORT", port, flush=True)
        await stop


if __name__ == "__main__":
    asyncio.run(main())
